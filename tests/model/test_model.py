#!/usr/bin/env python3
"""Checks the reference model against facts the rules state outright:
worked layouts, deal tables, score examples and the stated edge cases;
and its list of legal moves against what its own input can do.
A model that passes these is fit to judge the engine by."""

import copy
import json
import os
import random
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from difftest import ScriptBuilder  # noqa: E402
from model import EMPTY, CommandError, Model, dumps, face_up, move_text, moved, run  # noqa: E402

FD = 4


def card(m, k, down=False):
    return m * 16 + k + (FD if down else 0)


def model_with(kind=0, view=(800, 600), piles=None, **settings):
    """A model laid out for a kind, with the given piles (bottom first) and settings."""
    m = Model()
    m.command("view %d %d" % view)
    m.command("kind %d" % kind)
    for name, value in settings.items():
        setattr(m, name, value)
    for p, cards in (piles or {}).items():
        m.cards[p][:len(cards)] = cards
        m.count[p] = len(cards)
    m.events = []
    return m


def centre(r):
    return r[0] + 30, r[1] + 50


def drag(m, origin, target):
    """Drags the origin's top card so that its shadow lands on the target's top card."""
    src = m.card_rect(origin, -1)
    dst = m.card_rect(target, -1) if m.count[target] else m.pile_rect[target]
    px, py = centre(src)
    qx, qy = px + dst[0] - src[0], py + dst[1] - src[1]
    m.command("input move %d %d" % (qx, qy))
    m.command("input up %d %d" % (qx, qy))
    m.command("press %d %d %d" % (origin, px, py))


class Generator(unittest.TestCase):
    def test_first_values_follow_the_recurrence(self):
        # S = 1 after seed 0, then S = 0x15A00004E35 + 1: its high half is 0x15A
        m = Model()
        m.seed(0)
        self.assertEqual([m.next_rand(), m.next_rand()], [0, 0x15A])

    def test_result_drops_the_sign_bit(self):
        m = Model()
        for s in (1, 0xFFFFFFFF, 123456789):
            m.seed(s)
            self.assertTrue(all(0 <= m.next_rand() < 2 ** 31 for _ in range(1000)))

    def test_same_clock_same_deal_for_each_kind(self):
        for kind in range(3):
            script = "kind %d\nclock 99\nnewgame\nstate\n" % kind
            self.assertEqual(run(script)[0], run(script)[0])
            self.assertNotEqual(run(script)[0], run(script.replace("99", "98"))[0])


class Layout(unittest.TestCase):
    def test_worked_example_552_by_406(self):
        cases = [
            (0, {0: (20, 20), 1: (100, 20), 2: (260, 20), 3: (340, 20), 4: (420, 20),
                 5: (500, 20), 6: (20, 162), 12: (500, 162)}, (210, 70)),
            (1, {0: (27, 68), 1: (114, 68), 2: (27, 236), 3: (114, 236), 6: (288, 68),
                 8: (462, 68), 9: (288, 236), 11: (462, 236)}, None),
            (2, {0: (10, 26), 1: (90, 26), 2: (10, 256), 6: (307, 21), 27: (127, 279),
                 33: (487, 279)}, None),
        ]
        for kind, places, home in cases:
            m = model_with(kind, (552, 406))
            for p, (x, y) in places.items():
                with self.subTest(kind=kind, pile=p):
                    self.assertEqual(m.pile_rect[p], (x, y, x + 60, y + 100))
            if home:
                self.assertEqual(m.pointer_home, home)

    def test_game1_first_row_follows_height(self):
        for h, row1 in ((300, 20), (399, 20), (400, 20), (500, 25), (819, 40), (900, 40)):
            with self.subTest(h=h):
                self.assertEqual(model_with(0, (700, h)).pile_rect[0][1], row1)

    def test_game3_spacing_limits(self):
        cases = [  # (W, H, half gap, row pitch, waste left)
            (559, 433, 0, 47, 90), (570, 434, 1, 47, 95), (700, 660, 17, 80, 120),
            (700, 239, 0, 20, 120), (900, 900, 30, 80, 120),
        ]
        for w, h, g, pitch, waste in cases:
            with self.subTest(w=w, h=h):
                m = model_with(2, (w, h))
                self.assertEqual(m.pile_rect[8][0] - m.pile_rect[7][0], 2 * g + 60)
                self.assertEqual(m.pile_rect[7][1] - m.pile_rect[6][1], pitch)
                self.assertEqual(m.pile_rect[1][0], waste)
                self.assertEqual(m.pile_rect[33][2], w - 5 - g)

    def test_narrow_views_keep_minimum_gaps(self):
        m = model_with(0, (300, 200))
        self.assertEqual(m.pile_rect[1][0] - m.pile_rect[0][2], 20)
        m = model_with(1, (300, 150))
        self.assertEqual((m.pile_rect[0][:2], m.pile_rect[2][1]), ((20, 20), 140))

    def test_stock_areas(self):
        m = model_with(0, (552, 406))
        self.assertEqual(m.stock_area, (0, 0, 180, 140))
        self.assertEqual(m.stock_area_wide, (0, 0, 240, 140))


class CardPlaces(unittest.TestCase):
    def test_game1_column_offsets(self):
        col = [card(i % 12, 0, down=True) for i in range(6)] + [card(11 - i, i % 2) for i in range(12)]
        m = model_with(0, piles={6: col})
        self.assertEqual(m.card_rect(6, -1)[1] - m.pile_rect[6][1], 6 * 2 + 11 * 20)
        self.assertEqual(m.pile_extent(6), (m.pile_rect[6][0], m.pile_rect[6][1],
                                            m.pile_rect[6][2], m.pile_rect[6][1] + 332))

    def test_game1_long_columns_close_up_to_end_in_the_view(self):
        # view height, face-down and face-up cards, face-up step, top card below the spot
        cases = [(358, 6, 5, 20, 92), (354, 6, 5, 20, 92), (353, 6, 5, 19, 88), (358, 6, 6, 16, 92),
                 (358, 1, 12, 8, 90), (358, 6, 12, 8, 100), (740, 6, 12, 20, 232), (200, 6, 1, None, 12),
                 (200, 0, 2, 8, 8)]
        for height, downs, ups, step, offset in cases:
            with self.subTest(height=height, downs=downs, ups=ups):
                col = [card(i, 2, down=True) for i in range(downs)] + [card(11 - i, i % 2) for i in range(ups)]
                m = model_with(0, (585, height), piles={6: col})
                spot = m.pile_rect[6]
                self.assertEqual(m.card_rect(6, -1), moved(spot, 0, offset))
                self.assertEqual(m.pile_extent(6), (spot[0], spot[1], spot[2], spot[3] + offset))
                for k in range(min(downs + 1, downs + ups)):
                    self.assertEqual(m.card_rect(6, k), moved(spot, 0, 2 * k))
                if step is not None:
                    self.assertEqual(m.card_rect(6, downs + 1)[1] - m.card_rect(6, downs)[1], step)

    def test_stock_styles_step_per_card(self):
        stock = [card(0, 0)] * 5
        for yama, (dx, dy) in {0: (0, 0), 1: (0, 0), 2: (-5, -5), 3: (5, -5), 4: (-5, 5), 5: (5, 5)}.items():
            with self.subTest(yama=yama):
                m = model_with(0, piles={0: stock, 1: stock}, YAMA=yama)
                b = m.pile_rect[0]
                self.assertEqual(m.card_rect(0, -1), (b[0] + dx, b[1] + dy, b[2] + dx, b[3] + dy))
                m.MEKURI = 1
                self.assertEqual(m.card_rect(0, -1), b)

    def test_empty_stock_and_closed_fan_are_the_plain_spot(self):
        m = model_with(0, YAMA=5)
        self.assertEqual(m.card_rect(0, -1), m.pile_rect[0])
        m = model_with(0, piles={1: [card(0, 0)] * 4}, MEKURI=1)
        for fan, dx in ((0, 0), (1, 0), (2, 20), (3, 40)):
            m.fan = fan
            self.assertEqual(m.card_rect(1, -1)[0] - m.pile_rect[1][0], dx)

    def test_game2_columns_step_two_pixels(self):
        m = model_with(1, piles={6: [card(0, 0)] * 5})
        self.assertEqual(m.card_rect(6, -1)[1] - m.pile_rect[6][1], 8)
        self.assertEqual(m.card_rect(7, -1)[1] - m.pile_rect[7][1], -2)


class Dealing(unittest.TestCase):
    GAME1_DOWN = ["0012345", "0112345", "0122345", "0123345", "0123445", "0123455", "0123456"]
    GAME2_DOWN = ["454545", "554545", "665555", "666555", "666655", "666665", "666666"]

    def deal(self, kind, level, anime=False):
        m = model_with(kind, bAnime=anime, Level=level)
        m.command("clock 4242")
        m.command("newgame")
        return m

    def test_face_down_counts_per_level(self):
        for kind, table, first, stock_left in ((0, self.GAME1_DOWN, 6, 26), (1, self.GAME2_DOWN, 6, 15)):
            for level, row in enumerate(table):
                with self.subTest(kind=kind, level=level):
                    m = self.deal(kind, level)
                    for i, n in enumerate(row):
                        pile = m.cards[first + i][:m.count[first + i]]
                        self.assertEqual(len(pile), int(n) + 1)
                        self.assertTrue(all(c & FD for c in pile[:-1]) and not pile[-1] & FD)
                    self.assertEqual(m.count[0], 48 - sum(int(n) + 1 for n in row))
            self.assertEqual(self.deal(kind, 0).count[0], stock_left)

    def test_game3_face_up_cards_above_the_bottom_row(self):
        for level, face_up in enumerate([6, 5, 4, 3, 2, 1, 0]):
            with self.subTest(level=level):
                m = self.deal(2, level)
                up = [p for p in range(6, 27) if not m.cards[p][0] & FD]
                self.assertEqual(len(up), face_up)
                self.assertEqual(m.count[0], 20)
                self.assertTrue(all(not m.cards[p][0] & FD for p in range(27, 34)))
        self.assertEqual([p for p in range(6, 27) if not self.deal(2, 5).cards[p][0] & FD], [6])

    def test_every_card_once(self):
        for kind in range(3):
            m = self.deal(kind, 3)
            cards = sorted(c & ~FD for p in range(34) for c in m.cards[p][:m.count[p]])
            self.assertEqual(cards, sorted(mo * 16 + k for mo in range(12) for k in range(4)))

    def test_deal_sounds(self):
        m = self.deal(0, 0, anime=False)
        self.assertEqual([e for e in m.events if "sound" in e], [{"sound": 10002}] * 7)
        m = self.deal(2, 0, anime=True)
        sounds = [e["sound"] for e in m.events if "sound" in e]
        self.assertEqual((sounds.count(10000), sounds.count(10002)), (28, 13))

    def test_only_a_deal_with_frames_takes_the_clicks_that_wait(self):
        # speed 2 deals at once, every card in one frame: nothing polls, the click stays queued
        for anime, speed, left in ((True, 0, 0), (True, 1, 0), (True, 2, 1), (False, 0, 1)):
            with self.subTest(anime=anime, speed=speed):
                m = model_with(0, bAnime=anime, AnimeSpeed=speed)
                m.command("input down 5 5")
                m.command("newgame")
                self.assertEqual(len(m.queue), left)

    def test_new_game_drops_undo_and_homes_the_pointer(self):
        m = self.deal(0, 0)
        self.assertEqual([e for e in m.events if "undoEnabled" in e], [{"undoEnabled": False}] * 2)
        self.assertEqual(m.pointer, m.pointer_home)


class Scoring(unittest.TestCase):
    def test_multiplier_examples(self):
        five_min = 300 / 86400
        cases = [  # level, draw three, delta, start, now, score after
            (0, 0, 10, 0.5, 0.5, 702), (6, 1, 10, 0.5, 0.5, 14742),
            (0, 0, 10, 0.5, 0.5 + five_min, 10), (3, 1, 10, 0.5, 0.5 + five_min, 30),
            (0, 0, 10, 0.9999, 0.0001, 655),    # past midnight: 0.0002 of a day
            (0, 0, 1, 0.3, 0.29999, 70),        # before the first tick: slightly above 70.2
        ]
        for level, three, delta, start, now, want in cases:
            with self.subTest(level=level, three=three, start=start, now=now):
                m = model_with(0, Level=level, MEKURI=three)
                m.start_time, m.current_time = start, now
                m.add_points(delta)
                self.assertEqual(m.score, want)

    def test_score_never_below_zero(self):
        m = model_with(0)
        m.score = 500
        m.add_points(-1000)
        self.assertEqual(m.score, 0)

    def test_undo_halves(self):
        m = model_with(0, piles={0: [card(0, 0)] * 3})
        m.score = 7
        m.command("stock")
        m.command("undo")
        m.command("undo")
        self.assertEqual((m.score, m.count[0], m.undo_available), (3, 3, False))


class Stock(unittest.TestCase):
    def test_draw_three_with_two_left_then_recycle(self):
        m = model_with(0, piles={0: [card(1, 0), card(2, 0)]}, MEKURI=1)
        m.command("stock")
        self.assertEqual((m.count[1], m.fan), (2, 2))
        m.command("stock")
        self.assertEqual((m.count[0], m.count[1], m.fan, m.undo_available), (2, 0, 0, False))

    def test_recycle_restores_the_stock_order(self):
        stock = [card(i % 12, i // 12) for i in range(48)]
        m = model_with(0, piles={0: stock})
        for _ in range(49):
            m.command("stock")
        self.assertEqual(m.cards[0][:48], stock)
        self.assertEqual(m.events[-2:], [{"sound": 10001}, {"sound": 10001}])

    def test_empty_stock_and_waste_keep_the_undo_copy(self):
        m = model_with(0, piles={6: [card(11, 0)]})
        m.undo_available = True
        m.command("stock")
        self.assertTrue(m.undo_available)
        self.assertEqual(m.events, [])

    def test_undo_after_draw_three_closes_the_fan(self):
        m = model_with(0, piles={0: [card(i, 1) for i in range(6)]}, MEKURI=1)
        m.command("stock")
        m.command("stock")
        m.command("undo")
        self.assertEqual((m.count[0], m.count[1], m.fan), (3, 3, 0))

    def test_draw_sounds(self):
        cases = [  # draw three, animation, sounds of one press
            (0, False, [10001]), (0, True, [10001, 10002]),
            (1, False, [10001]), (1, True, [10001] * 3),
        ]
        for three, anime, want in cases:
            with self.subTest(three=three, anime=anime):
                m = model_with(0, piles={0: [card(0, 0)] * 5}, MEKURI=three, bAnime=anime)
                m.command("stock")
                self.assertEqual([e["sound"] for e in m.events if "sound" in e], want)


class BuildingMoves(unittest.TestCase):
    def test_drop_targets(self):
        cases = [  # foundation 2, column 6, card, expected target when dropped on each
            ([], [], card(0, 2), 2, 0),
            ([card(0, 1)], [], card(1, 2), 0, 0),
            ([card(0, 1)], [], card(1, 1), 2, 0),
            ([], [], card(11, 3), 0, 6),
            ([], [card(5, 0)], card(4, 1), 0, 6),
            ([], [card(5, 0)], card(4, 2), 0, 0),
            ([], [card(5, 0, down=True)], card(4, 1), 0, 0),
        ]
        for fnd, col, c, on_f, on_c in cases:
            with self.subTest(fnd=fnd, col=col, card=c):
                m = model_with(0, piles={2: fnd, 6: col})
                self.assertEqual(m.drop_target(c, m.pile_rect[2]), on_f)
                self.assertEqual(m.drop_target(c, m.card_rect(6, -1)), on_c)

    def test_foundation_card_back_to_a_column_costs(self):
        m = model_with(0, piles={2: [card(0, 0)], 6: [card(1, 1)]})
        m.score = 80000
        m.start_time = m.current_time = 0.5
        drag(m, 2, 6)
        self.assertEqual((m.count[2], m.count[6], m.score), (0, 2, 80000 - 70200))

    def test_click_moves_to_a_foundation_with_points(self):
        m = model_with(0, piles={7: [card(3, 1, True), card(0, 0)]})
        m.start_time = m.current_time = 0.5
        m.command("press 7 %d %d" % centre(m.card_rect(7, -1)))
        self.assertEqual((m.cards[2][:m.count[2]], m.score), ([card(0, 0)], 20 * 702 // 10))
        self.assertEqual(m.events, [{"undoEnabled": True}, {"sound": 10000}, {"sound": 10002}])

    def test_a_release_a_few_pixels_off_is_still_a_click(self):
        # less than 10 px along x plus along y from the press
        for dx, dy, clicked in ((2, -1, True), (-4, 5, True), (9, 0, True), (5, 5, False), (0, -10, False)):
            with self.subTest(dx=dx, dy=dy):
                m = model_with(0, piles={7: [card(3, 1, True), card(0, 0)]})
                x, y = centre(m.card_rect(7, -1))
                m.command("input up %d %d" % (x + dx, y + dy))
                m.command("press 7 %d %d" % (x, y))
                self.assertEqual(m.count[2], 1 if clicked else 0)

    def test_waste_to_foundation_drag_scores(self):
        m = model_with(0, piles={1: [card(0, 0)]})
        m.start_time = m.current_time = 0.5
        drag(m, 1, 2)
        self.assertEqual((m.count[2], m.score), (1, 20 * 702 // 10))

    def test_run_is_refused_on_a_foundation(self):
        run = [card(2, 0), card(1, 1)]
        m = model_with(0, piles={5: [card(0, 0), card(1, 0)], 12: [card(9, 0, True)] + run})
        top = m.card_rect(12, -1)
        press = (top[0] + 30, top[1] - 10)
        dest = (press[0] + m.pile_rect[5][0] - top[0], press[1] + m.pile_rect[5][1] - top[1] + 20)
        m.command("input up %d %d" % dest)
        m.command("press 12 %d %d" % press)
        self.assertEqual((m.count[5], m.count[12]), (2, 3))
        self.assertEqual(m.events[-1], {"sound": 10000})

    def test_run_moves_base_first(self):
        run = [card(6, 0), card(5, 1), card(4, 0)]
        m = model_with(0, piles={6: [card(9, 0, True)] + run, 7: [card(7, 1)]})
        top = m.card_rect(6, -1)
        press = (top[0] + 30, top[1] - 30)
        dest7 = m.card_rect(7, -1)
        base = m.card_rect(6, 1)
        m.command("input up %d %d" % (press[0] + dest7[0] - base[0], press[1] + dest7[1] - base[1]))
        m.command("press 6 %d %d" % press)
        self.assertEqual(m.cards[7][:m.count[7]], [card(7, 1)] + run)
        self.assertEqual(m.count[6], 1)

    def test_run_lifts_from_a_closed_up_strip(self):
        # 8 px apart at the smallest window's view: a press 7 px into the December card lifts it all
        run = [card(11 - i, i % 2) for i in range(12)]
        m = model_with(0, (585, 358), piles={6: [card(9, 2, True)] + run})
        base = m.card_rect(6, 1)
        press = (base[0] + 30, base[1] + 7)
        spot = m.pile_rect[7]
        m.command("input up %d %d" % (press[0] + spot[0] - base[0], press[1] + spot[1] - base[1]))
        m.command("press 6 %d %d" % press)
        self.assertEqual(m.cards[7][:m.count[7]], run)
        self.assertEqual(m.count[6], 1)

    def test_tab_carries_the_card_to_each_place_it_may_go(self):
        piles = {1: [card(0, 2)], 2: [card(0, 1)], 6: [card(7, 0, True), card(1, 1)], 7: [card(5, 0)],
                 8: [card(2, 1)], 9: [card(2, 0)], 10: [card(3, 1), card(2, 0)], 11: [card(4, 0)]}
        cases = [  # from pile, shift, Tab presses, where the card goes (None: nowhere)
            (6, False, 1, 9), (6, False, 3, 2), (6, False, 4, 9), (6, True, 1, 2), (6, True, 2, 10),
            (1, False, 4, 6), (1, False, 5, 3), (1, True, 1, 6), (7, False, 2, None),
        ]
        for frm, shift, presses, to in cases:
            with self.subTest(frm=frm, shift=shift, presses=presses):
                m = model_with(0, piles=piles)
                for _ in range(presses):
                    m.command("input key Tab" + (" shift" if shift else ""))
                m.command("input key Enter")
                m.command("press %d %d %d" % ((frm,) + centre(m.card_rect(frm, -1))))
                moved_to = [p for p in range(2, 13) if p != frm and m.count[p] != len(piles.get(p, []))]
                self.assertEqual(moved_to, [to] if to else [])
                self.assertEqual(m.count[frm], len(piles[frm]) - (1 if to else 0))

    def test_escape_beeps_and_changes_nothing(self):
        m = model_with(0, piles={1: [card(0, 0)]})
        m.command("input key Escape")
        m.command("press 1 %d %d" % centre(m.card_rect(1, -1)))
        self.assertEqual((m.count[1], m.events), (1, [{"beep": 2}]))

    def test_twelfth_card_on_the_last_foundation_clears(self):
        full = lambda k: [card(mo, k) for mo in range(12)]  # noqa: E731
        m = model_with(0, piles={2: full(0), 3: full(1), 4: full(2), 5: full(3)[:11], 6: [card(11, 3)]})
        m.command("dblclick %d %d" % centre(m.card_rect(6, -1)))
        self.assertIn("clear", m.events[-1])

    def test_turning_a_card_drops_undo(self):
        m = model_with(0, piles={6: [card(3, 2, True)]})
        m.undo_available = True
        m.command("press 6 %d %d" % centre(m.card_rect(6, -1)))
        self.assertEqual(m.cards[6][0], card(3, 2))
        self.assertEqual(m.events, [{"undoEnabled": False}, {"sound": 10001}, {"sound": 10002}])


class PairMoves(unittest.TestCase):
    def test_game2_pair_goes_to_both_pair_piles(self):
        m = model_with(1, piles={6: [card(2, 0)], 7: [card(9, 0)]})
        m.start_time = m.current_time = 0.5
        drag(m, 6, 7)
        self.assertEqual((m.cards[2][0], m.cards[3][0], m.count[6], m.count[7]),
                         (card(2, 0), card(9, 0), 0, 0))
        self.assertEqual(m.score, int(20 * 10 * 70.2))

    def test_game2_same_month_rule(self):
        for setcard, pairs in ((0, False), (1, True)):
            m = model_with(1, piles={6: [card(4, 0)], 7: [card(7, 0)]}, SETCARD=setcard)
            self.assertEqual(m.drop_target(card(4, 0), m.card_rect(7, -1)) == -7, pairs)

    def test_game2_face_down_column_ends_the_search(self):
        m = model_with(1, piles={6: [card(0, 0, True)], 7: [card(11, 0)]})
        wide = (m.pile_rect[6][0], 0, m.pile_rect[7][2], 400)
        self.assertEqual(m.drop_target(card(0, 1), wide), 0)

    def test_game2_empty_column_takes_one_card(self):
        m = model_with(1, piles={6: [card(3, 0, True), card(3, 1)]})
        drag(m, 6, 7)
        self.assertEqual((m.count[6], m.cards[7][:m.count[7]]), (1, [card(3, 1)]))

    def test_game2_pair_pile_top_pairs_again(self):
        m = model_with(1, piles={2: [card(2, 0)], 3: [card(9, 1)], 8: [card(9, 2)]})
        drag(m, 2, 8)
        self.assertEqual((m.cards[2][:m.count[2]], m.cards[3][:m.count[3]]),
                         ([card(2, 0)], [card(9, 1), card(9, 2)]))

    def test_game3_covered_card_cannot_pair(self):
        piles = {p: [card(0, 0)] for p in range(6, 34)}
        piles[21] = [card(5, 0)]
        piles[33] = [card(6, 0)]
        m = model_with(2, piles=piles)
        self.assertEqual(m.drop_target(card(6, 1), m.pile_rect[21]), 0)
        m.count[27] = m.count[28] = 0
        self.assertEqual(m.drop_target(card(6, 1), m.pile_rect[21]), -21)

    def test_game3_free_spots_by_level(self):
        cases = [  # level, piles emptied, open spots
            (0, range(6, 34), {27, 28, 29, 30, 31, 32, 33}),
            (6, range(6, 33), set()), (3, range(6, 33), {28, 29}),
            (6, range(6, 34), {27}),
            (4, [21, 22, 23, 24, 25, 26, 28], {28}), (5, [21, 22, 23, 24, 25, 26, 28], set()),
            (1, [9, 10, 11, 31], {31}), (2, [9, 10, 11, 31], set()),
        ]
        for level, emptied, open_spots in cases:
            with self.subTest(level=level, emptied=emptied):
                piles = {p: ([] if p in emptied else [card(0, 0)]) for p in range(6, 34)}
                m = model_with(2, piles=piles, Level=level)
                got = {s for s in range(27, 34) if m.drop_target(card(1, 0), m.pile_rect[s]) == s}
                self.assertEqual(got, open_spots - {s for s in range(27, 34) if piles[s]})


class Keyboard(unittest.TestCase):
    def test_pointer_outside_the_table(self):
        m = model_with(0, piles={0: [card(0, 0)] * 2})
        m.pointer = (-40, 900)
        for key in ("Left", "Up", "Right", "Down"):
            m.command("key " + key)
        self.assertEqual(m.pointer, (-40, 900))
        m.command("key Enter")
        self.assertEqual(m.count[0], 2)
        m.command("key Space")
        self.assertEqual(m.count[0], 1)
        m.pointer = (-40, 900)
        m.command("key Left shift")
        self.assertEqual(m.pointer, centre(m.card_rect(0, -1)))

    def test_stepping_order(self):
        cases = [  # kind, from pile, shift key, to pile
            (0, 0, "Right", 1), (0, 5, "Right", 6), (0, 12, "Right", 0), (0, 0, "Left", 12),
            (0, 6, "Left", 5), (1, 3, "Right", 6), (1, 6, "Left", 3), (1, 11, "Right", 0),
            (2, 2, "Right", 6), (2, 33, "Right", 0), (2, 6, "Left", 2),
        ]
        for kind, frm, key, to in cases:
            with self.subTest(kind=kind, frm=frm, key=key):
                m = model_with(kind)
                m.pointer = centre(m.pile_rect[frm])
                m.command("key %s shift" % key)
                self.assertEqual(m.pointer, centre(m.card_rect(to, -1)))

    def test_right_press_needs_a_card_on_stock_or_waste(self):
        m = model_with(0)
        m.command("mouse right 500 500")
        self.assertEqual(m.pointer, (500, 500))
        m = model_with(0, piles={1: [card(0, 0)]})
        m.command("mouse right 500 500")
        self.assertEqual(m.pointer, centre(m.pile_rect[0]))


class Protocol(unittest.TestCase):
    def test_errors_go_on_and_fail_the_run(self):
        out, status = run("# a comment\n\nbogus\nrand\nkey Nope\n")
        self.assertEqual(status, 1)
        self.assertIn("error", json.loads(out[0]))
        self.assertEqual(list(json.loads(out[1])), ["rand"])
        self.assertEqual(run("rand\n")[1], 0)

    def test_settings_outside_their_range_are_refused(self):
        m = Model()
        m.command("set bWave 5")
        for line, error in (("set YAMA 259", "YAMA out of range 0..5: 259"),
                            ("set Level 0x7", "Level out of range 0..6: 7")):
            with self.assertRaises(CommandError) as refused:
                m.command(line)
            self.assertEqual(str(refused.exception), error)
        self.assertEqual((m.YAMA, m.Level, m.bWave), (0, 0, True))

    def test_start_state(self):
        out, _ = run("events\nstate\n")
        self.assertEqual(json.loads(out[0]), {"events": [{"undoEnabled": False}]})
        self.assertEqual(json.loads(out[1])["piles"], [[]] * 34)


class LegalMoves(unittest.TestCase):
    def test_listing(self):
        down = [card(5, 0, down=True)]
        pyramid = {p: down for p in range(6, 27) if p not in (7, 8)}
        pyramid.update({1: [card(11, 0)], 27: [card(0, 0)], 28: [], 29: [card(11, 1)],
                        30: [card(3, 0, down=True)], 31: [card(11, 2)], 32: [], 33: [card(0, 3)]})
        game2 = {0: [card(1, 0)], 1: [card(4, 0)], 6: [card(7, 1)], 7: [card(0, 0, down=True)],
                 8: [card(4, 2)], 9: [card(11, 0)], 10: [card(2, 0)]}
        cases = [  # kind, settings, piles, the listing
            # aces to every empty foundation, from the waste and from a foundation; a run stops
            # at a face-down card and needs the other colour
            (0, {}, {1: [card(0, 1)], 2: [card(0, 0)], 7: [card(9, 0)],
                     6: [card(9, 0, down=True), card(8, 1), card(7, 0)]},
             ["recycle", "card 1 3", "card 1 4", "card 1 5", "card 2 3", "card 2 4", "card 2 5",
              "run 6 2 7"]),
            # a king to the empty column only; a run of the whole column, and of part of it
            (0, {}, {0: [card(3, 0)], 6: [card(11, 1), card(10, 0), card(9, 1)], 8: [card(11, 1)]},
             ["draw", "card 8 7", "card 8 9", "card 8 10", "card 8 11", "card 8 12", "run 6 2 8",
              "run 6 3 7", "run 6 3 9", "run 6 3 10", "run 6 3 11", "run 6 3 12"]),
            # months adding up to 13; a face-down column takes nothing
            (1, {"SETCARD": 1}, game2,
             ["draw", "turn 7", "card 1 11", "card 6 11", "card 8 11", "card 9 11", "card 10 11",
              "pair 1 6", "pair 6 1", "pair 6 8", "pair 8 6"]),
            (1, {"SETCARD": 0}, game2,
             ["draw", "turn 7", "card 1 11", "card 6 11", "card 8 11", "card 9 11", "card 10 11",
              "pair 1 8", "pair 8 1"]),
            (1, {"SETCARD": 2}, game2,
             ["draw", "turn 7", "card 1 11", "card 6 11", "card 8 11", "card 9 11", "card 10 11",
              "pair 1 8", "pair 8 1"]),
            # covered piles neither turn nor pair; only the free spot open at level 0 takes a card
            (2, {"Level": 0}, pyramid,
             ["recycle", "turn 6", "turn 30", "card 1 32", "card 27 32", "card 29 32", "card 31 32",
              "card 33 32", "pair 1 27", "pair 1 33", "pair 27 1", "pair 27 29", "pair 27 31",
              "pair 29 27", "pair 29 33", "pair 31 27", "pair 31 33", "pair 33 1", "pair 33 29",
              "pair 33 31"]),
            (2, {"Level": 1}, pyramid,
             ["recycle", "turn 6", "turn 30", "pair 1 27", "pair 1 33", "pair 27 1", "pair 27 29",
              "pair 27 31", "pair 29 27", "pair 29 33", "pair 31 27", "pair 31 33", "pair 33 1",
              "pair 33 29", "pair 33 31"]),
        ]
        for kind, settings, piles, want in cases:
            with self.subTest(kind=kind, settings=settings):
                m = model_with(kind, piles=piles, **settings)
                self.assertEqual(json.loads(run("moves\n", m)[0][0]), {"moves": want})

    def test_apply_answers(self):
        m = model_with(0, piles={0: [card(0, 0)], 6: [card(3, 0, down=True)]})
        cases = [  # words after apply, answer
            ("", {"error": "missing move"}),
            ("run  6 1   7", {"error": "bad move: run 6 1 7"}),
            ("card 6", {"error": "bad move: card 6"}),
            ("turn 34", {"error": "bad move: turn 34"}),
            ("turn x", {"error": "bad move: turn x"}),
            ("draw 0", {"error": "bad move: draw 0"}),
            ("leap 1 2", {"error": "bad move: leap 1 2"}),
            ("turn 07", {"error": "illegal move: turn 7"}),
            ("recycle", {"error": "illegal move: recycle"}),
            ("card 6 7", {"error": "illegal move: card 6 7"}),
        ]
        for words, want in cases:
            with self.subTest(words=words):
                self.assertEqual(run("apply %s\n" % words, m), ([dumps(want)], 1))
        self.assertEqual(m.events, [])
        out, status = run("apply turn 6\nevents\napply draw\nevents\n", m)
        self.assertEqual((out, status), ([dumps({"events": [{"undoEnabled": on}]}) for on in (False, True)], 0))
        self.assertEqual((m.cards[6][0], m.cards[1][0], m.count[0]), (card(3, 0), card(0, 0), 0))


# ---- listed moves against the model's own input ---------------------------------------

def clone(m):
    c = copy.copy(m)
    for name in ("cards", "undo_cards"):
        setattr(c, name, [list(p) for p in getattr(m, name)])
    for name in ("count", "undo_count", "events"):
        setattr(c, name, list(getattr(m, name)))
    c.queue = copy.copy(m.queue)
    return c


def board_of(m):
    """What a move may change: piles, fan, score, undo availability and the undo copy."""
    return ([m.cards[p][:m.count[p]] for p in range(34)], m.fan, m.score, m.undo_available,
            [m.undo_cards[p][:m.undo_count[p]] for p in range(34)])


def applied(m, mv):
    c = clone(m)
    c.apply_move(mv)
    return board_of(c)


# shifts of the aimed-at rectangle, nearest first
OFFSETS = sorted(((dx, dy) for dx in range(-100, 101, 4) for dy in range(-100, 101, 4)),
                 key=lambda o: (o[0] ** 2 + o[1] ** 2, o))


def aim(m, t):
    """Where a drop on pile t is aimed: its top card, or the empty place."""
    if m.count[t]:
        return m.card_rect(t, -1)
    return m.card_rect(t, 0) if m.GAME == 1 and t >= 6 else m.pile_rect[t]


def input_for(m, mv, r):
    """Commands that make the move through the model's input; None when no drop place is found."""
    name, f, n, t = mv
    if name in ("draw", "recycle"):
        return ["stock"]
    top = m.card_rect(f, -1)
    if name == "turn":
        return ["press %d %d %d" % (f, r.randrange(top[0], top[2]), r.randrange(top[1], top[3]))]
    if name == "run":
        # the run is picked up by the strip of its base card above the top card
        base = m.count[f] - n
        c, want = m.cards[f][base], t
        src = m.card_rect(f, base)[:2] + top[2:]
        strip = top[1] - 20 * (n - 1)
        press = (r.randrange(top[0], top[2]), r.randrange(strip, strip + 20))

        def target(dx, dy):
            got = m.drop_target(c, moved(src, dx, dy))
            return 0 if 2 <= got <= 5 else got
    else:
        c, want, src = m.top(f), (t if name == "card" else -t), top
        press = (r.randrange(top[0], top[2]), r.randrange(top[1], top[3]))

        def target(dx, dy):
            shadow = moved(top, dx, dy)
            return m.drop_target(c, (shadow[0] - 5, shadow[1] - 5, shadow[2], shadow[3]))
    a = aim(m, t)
    for ox, oy in OFFSETS:
        dx, dy = a[0] - src[0] + ox, a[1] - src[1] + oy
        if (dx, dy) != (0, 0) and target(dx, dy) == want:
            x, y = press[0] + dx, press[1] + dy
            return ["input move %d %d" % (x, y), "input up %d %d" % (x, y),
                    "press %d %d %d" % (f, press[0], press[1])]
    return None


def spot_between_drop_winners(m, mv):
    """A Game3 free spot whose neighbours both win a drop over it (the left one as a lower open
    spot or a pairing card, the right one as a pairing card) is out of reach when the spot and
    its two gaps are narrower than the 65 px drop rectangle: it always overlaps one of them."""
    name, f, _, t = mv
    gap = m.pile_rect[28][0] - m.pile_rect[27][2]
    if m.GAME != 2 or name != "card" or 60 + 2 * gap >= 65:
        return False
    c = m.top(f)

    def pairs_at(p):
        return m.count[p] > 0 and face_up(m.top(p)) and m.pairs(m.top(p), c)

    return 27 < t < 33 and (m.spot_open(t - 1) or pairs_at(t - 1)) and pairs_at(t + 1)


class RandomPlay:
    """A random game on the model, driven through a difftest script builder."""

    INPUT = ["act_stock", "act_drag", "act_click", "act_run", "act_turn", "act_dblclick", "act_key"]
    OTHER = ["kind", "kind", "act_undo", "act_setting", "act_time", "act_newgame", "act_view"]

    def __init__(self, seed):
        self.b = b = ScriptBuilder(seed, 0)
        self.m, self.r = b.m, b.r
        r = b.r
        b.emit("view %d %d" % b.view_size())
        b.emit("kind %d" % (seed % 3))
        b.emit("set Level %d" % r.randrange(7))
        b.emit("set MEKURI %d" % r.randrange(2))
        b.emit("set SETCARD %d" % r.choice([0, 1]))
        b.emit("set bAnime %d" % r.randrange(2))
        b.emit("clock %d" % r.randrange(2 ** 31))
        b.emit("daytime %r" % r.random())
        b.emit("newgame")
        b.emit("tick")

    def make_listed_move(self):
        """Makes a listed move by input, mostly not a stock click; the lines it took."""
        r, m = self.r, self.m
        legal = m.legal_moves()
        plays = [mv for mv in legal if mv[0] not in ("draw", "recycle")]
        if not legal:
            return []
        m.queue.clear()
        lines = input_for(m, r.choice(plays if plays and r.random() < 0.8 else legal), r) or []
        for line in lines:
            self.b.emit(line)
        return lines

    def random_input(self):
        """One of the difftest's input actions; the lines it took."""
        start = len(self.b.lines)
        getattr(self.b, self.r.choice(self.INPUT))()
        return self.b.lines[start:]

    def something_else(self):
        """Undo, a setting, a kind switch that keeps the board, a new game, a resize."""
        what = self.r.choice(self.OTHER)
        if what == "kind":
            self.b.emit("kind %d" % self.r.randrange(3))
        else:
            getattr(self.b, what)()


class MovesAgreeWithInput(unittest.TestCase):
    """The listing and apply against the model's own input, over random play of every kind."""

    SEEDS = range(60)
    STEPS = 50

    def test_every_listed_move_made_by_input_is_what_apply_does(self):
        for seed in self.SEEDS:
            play = RandomPlay(seed)
            r = random.Random(seed)
            for _ in range(self.STEPS):
                m = play.m
                for mv in m.legal_moves():
                    cmds = input_for(m, mv, r)
                    if cmds is None:
                        self.assertTrue(spot_between_drop_winners(m, mv),
                                        "seed %d: no drop place for %s" % (seed, move_text(mv)))
                        continue
                    made = clone(m)
                    made.queue.clear()
                    for line in cmds:
                        made.command(line)
                    with self.subTest(seed=seed, move=move_text(mv), input=cmds):
                        self.assertEqual(board_of(made), applied(m, mv))
                        self.assertFalse(made.queue)
                x = r.random()
                if x < 0.5:
                    play.make_listed_move()
                elif x < 0.9:
                    play.random_input()
                else:
                    play.something_else()

    def test_a_spot_between_two_drop_winners_is_listed_but_out_of_reach_on_a_low_table(self):
        piles = {p: [card(5, 0, down=True)] for p in range(6, 16)}
        piles.update({1: [card(0, 0)], 27: [card(3, 0)], 30: [card(11, 0)], 31: [card(3, 1)],
                      32: [card(3, 2)], 33: [card(3, 3)]})
        spot = ("card", 1, 1, 29)
        for height, reached in ((406, False), (600, True)):
            with self.subTest(height=height):
                m = model_with(2, view=(800, height), piles=piles, Level=0)
                self.assertIn(spot, m.legal_moves())
                self.assertEqual(input_for(m, spot, random.Random(1)) is not None, reached)
                self.assertEqual(spot_between_drop_winners(m, spot), not reached)

    def test_every_change_by_random_input_is_a_listed_move(self):
        for seed in self.SEEDS:
            play = RandomPlay(seed + 1000)
            r = random.Random(~seed)
            for _ in range(self.STEPS):
                x = r.random()
                if x < 0.15:
                    play.something_else()
                    continue
                before = clone(play.m)
                lines = play.make_listed_move() if x < 0.4 else play.random_input()
                if "key Backspace" in lines or board_of(play.m) == board_of(before):
                    continue  # an undo, or nothing moved
                with self.subTest(seed=seed, input=lines):
                    made = [applied(before, mv) for mv in before.legal_moves()]
                    self.assertIn(board_of(play.m), made)


if __name__ == "__main__":
    unittest.main()
