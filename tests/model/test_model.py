#!/usr/bin/env python3
"""Checks the reference model against facts the rules state outright:
worked layouts, deal tables, score examples and the stated edge cases.
A model that passes these is fit to judge the engine by."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from model import EMPTY, Model, run  # noqa: E402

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

    def test_eight_bit_settings_keep_the_low_byte(self):
        m = Model()
        m.command("set YAMA 259")
        m.command("set bWave 5")
        self.assertEqual((m.YAMA, m.bWave), (3, True))

    def test_start_state(self):
        out, _ = run("events\nstate\n")
        self.assertEqual(json.loads(out[0]), {"events": [{"undoEnabled": False}]})
        self.assertEqual(json.loads(out[1])["piles"], [[]] * 34)


if __name__ == "__main__":
    unittest.main()
