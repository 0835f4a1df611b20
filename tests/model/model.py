"""Reference model of the game engine, written apart from the C++ one.

It answers the same line protocol as mukur3-sim, so both can be fed one
script and their answers compared. It keeps only what can be observed:
the board, the generator, the geometry, the pointer, the input queue and
the host calls (sounds, beeps, clears, Undo button state). Frames and
pauses are not modelled; waits cost nothing and read no clock.
"""

import json
import re
import sys
from collections import deque

EMPTY = 0xFF
NPILES = 34
NSLOTS = 48
MASK32 = 0xFFFFFFFF
MASK64 = 0xFFFFFFFFFFFFFFFF
MULTIPLIER = 0x0000015A00004E35

SND_FLY, SND_TURN, SND_PLACE = 10000, 10001, 10002

# name -> month*4+k points, from the card-name table
CARD_POINTS = [
    20, 5, 1, 1,   # Jan
    10, 5, 1, 1,   # Feb
    20, 5, 1, 1,   # Mar
    10, 5, 1, 1,   # Apr
    10, 5, 1, 1,   # May
    10, 5, 1, 1,   # Jun
    10, 5, 1, 1,   # Jul
    20, 10, 1, 1,  # Aug
    10, 5, 1, 1,   # Sep
    10, 5, 1, 1,   # Oct
    20, 10, 5, 1,  # Nov
    20, 1, 1, 1,   # Dec
]

KEY_NAMES = {"Enter", "Space", "Escape", "End", "Home", "Backspace", "Left", "Up",
             "Right", "Down", "NumPlus", "F11", "Tab"} | {"Num%d" % i for i in range(10)}

# the numbered settings the driver takes, with their ranges; a value outside is refused
RANGED_SETTINGS = {"GAME": (0, 2), "MEKURI": (0, 1), "POPUP": (0, 2), "SETCARD": (0, 1), "YAMA": (0, 5),
                   "AnimeSpeed": (0, 2), "Level": (0, 6)}
BOOL_SETTINGS = ("bAnime", "bWave", "bNoBack")

# Game3 pyramid: first pile of each row 1..7
ROW_START = [6, 7, 9, 12, 16, 21, 27]


def idiv(a, b):
    """Integer division truncating toward zero, as the C++ engine divides."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


def clamp(v, lo, hi):
    return max(lo, min(v, hi))


def to_int32(v):
    v &= MASK32
    return v - (1 << 32) if v & 0x80000000 else v


def month(c):
    return (c >> 4) % 12


def in_month(c):
    return c & 3


def face_up(c):
    return (c & 0x0F) <= 3


def inside(r, x, y):
    return r[0] <= x < r[2] and r[1] <= y < r[3]


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def moved(r, dx, dy):
    return (r[0] + dx, r[1] + dy, r[2] + dx, r[3] + dy)


def pyramid_row(p):
    for r in range(6, -1, -1):
        if p >= ROW_START[r]:
            return r + 1
    raise ValueError(p)


class CommandError(Exception):
    pass


class Model:
    def __init__(self):
        # settings at their stored defaults
        self.GAME = 0
        self.MEKURI = 0
        self.POPUP = 2
        self.SETCARD = 1
        self.YAMA = 0
        self.Level = 0
        self.bNoBack = False
        self.bAnime = True
        self.AnimeSpeed = 0  # 2: instant
        self.bWave = True

        self.cards = [[EMPTY] * NSLOTS for _ in range(NPILES)]
        self.count = [0] * NPILES
        self.undo_cards = [[EMPTY] * NSLOTS for _ in range(NPILES)]
        self.undo_count = [0] * NPILES
        self.undo_available = False
        self.fan = 0
        self.foundation_end = 6
        self.tableau_end = 13
        self.score = 0
        self.start_time = 0.0
        self.current_time = 0.0
        self.rng = 0

        self.pile_rect = [(0, 0, 0, 0)] * NPILES
        self.stock_area = (0, 0, 0, 0)
        self.stock_area_wide = (0, 0, 0, 0)
        self.pointer_home = (10, 10)
        self.view_rect = (0, 0, 0, 0)

        # host
        self.clock = 0
        self.daytime = 0.0
        self.pointer = (0, 0)
        self.queue = deque()
        self.events = []

        # what the window's creation step does
        self.seed(self.clock)
        self.clear_board(draw=False)
        self.count[0] = 0
        self.count[1] = 0
        self.select_game_kind(self.GAME)

    def shows_frames(self):
        """An animation with its in-between frames polls for clicks; an instant one does not."""
        return self.bAnime and self.AnimeSpeed != 2

    # ---- host calls -------------------------------------------------
    def sound(self, n):
        if self.bWave:
            self.events.append({"sound": n})

    def beep(self, n):
        self.events.append({"beep": n})

    def set_undo_button(self, on):
        self.events.append({"undoEnabled": on})

    def take_event(self, mouse_only):
        """First queued event of the polled kinds; a taken mouse event moves the pointer."""
        for i, ev in enumerate(self.queue):
            if mouse_only and ev[0] == "key":
                continue
            del self.queue[i]
            if ev[0] != "key":
                self.pointer = (ev[1], ev[2])
            return ev
        return None

    def drain_mouse(self):
        """Remove every waiting mouse event; True when one was a left press."""
        pressed = False
        taken = False
        while True:
            ev = self.take_event(mouse_only=True)
            if ev is None:
                return taken, pressed
            taken = True
            if ev[0] == "down":
                pressed = True

    # ---- generator --------------------------------------------------
    def seed(self, x):
        self.rng = x & MASK32

    def next_rand(self):
        self.rng = (self.rng * MULTIPLIER + 1) & MASK64
        return (self.rng >> 32) & 0x7FFFFFFF

    # ---- small readers ------------------------------------------------
    def top(self, p):
        return self.cards[p][self.count[p] - 1]

    def points(self, c):
        return CARD_POINTS[month(c) * 4 + in_month(c)]

    def pairs(self, x, y):
        if self.SETCARD == 1:
            return month(x) + month(y) == 11
        return month(x) == month(y)

    def kind(self):
        return self.GAME if self.GAME in (1, 2) else 0

    def uncovered(self, p):
        if p < 6 or p > 26:
            return True
        r = pyramid_row(p)
        return self.count[p + r] == 0 and self.count[p + r + 1] == 0

    # ---- geometry ---------------------------------------------------
    def select_game_kind(self, k):
        if k == 1:
            self.GAME, self.foundation_end, self.tableau_end = 1, 4, 12
        elif k == 2:
            self.GAME, self.foundation_end, self.tableau_end = 2, 3, 34
        else:
            self.GAME, self.foundation_end, self.tableau_end = 0, 6, 13
        # a deal of one kind is no position of another: the table empties
        self.count = [0] * NPILES
        self.fan = 0
        if self.undo_available:
            self.drop_undo()
        self.layout_board(self.view_rect[2] - self.view_rect[0],
                          self.view_rect[3] - self.view_rect[1])

    def layout_board(self, W, H):
        rects = [[0, 0, 0, 0] for _ in range(NPILES)]
        g = self.GAME
        step = 0
        if g == 0:
            gap = max(idiv(W - 420, 8), 20)
            row1 = clamp(idiv(H, 20), 20, 40)
            step = gap + 60
            col = [gap + c * step for c in range(7)]
            places = {0: 0, 1: 1, 2: 3, 3: 4, 4: 5, 5: 6}
            for p, c in places.items():
                rects[p] = [col[c], row1, col[c] + 60, row1 + 100]
            for c in range(7):
                rects[6 + c] = [col[c], row1 + 142, col[c] + 60, row1 + 242]
        elif g == 1:
            gap = max(idiv(W - 360, 7), 20)
            step = gap + 60
            vgap = max(idiv(H - 200, 3), 20)
            col = [gap + c * step for c in range(6)]
            row1, row2 = vgap, 2 * vgap + 100
            for p, c, t in ((0, 0, row1), (1, 1, row1), (6, 3, row1), (7, 4, row1),
                            (8, 5, row1), (2, 0, row2), (3, 1, row2), (9, 3, row2),
                            (10, 4, row2), (11, 5, row2)):
                rects[p][0], rects[p][1] = col[c], t
            for r in rects:
                r[2], r[3] = r[0] + 60, r[1] + 100
        elif g == 2:
            mx = clamp(idiv(W - 540, 2), 10, 30)
            my = max(idiv(H - 300, 4), 10)
            rects[0][0], rects[0][1] = mx, my
            rects[1][0], rects[1][1] = max(mx, 20) + mx + 60, my
            rects[2][0], rects[2][1] = mx, H - 150
            gh = clamp(idiv(H - 420, 14), 0, 30)
            R = min(int(max((H - 100) / 7.0, 20.0)), 80)
            P = 2 * gh + 60
            S = 7 * P
            p = 6
            for r in range(1, 8):
                for k in range(r):
                    rects[p][0] = idiv(S - r * P, 2) + (W - S - 5) + gh + k * P
                    rects[p][1] = idiv(R, 2) + (r - 1) * R
                    p += 1
            for r in rects:
                r[2], r[3] = r[0] + 60, r[1] + 100
        self.pile_rect = [tuple(r) for r in rects]
        r0, r1 = self.pile_rect[0], self.pile_rect[1]
        self.stock_area = (min(r0[0], r1[0]) - 20, min(r0[1], r1[1]) - 20,
                           max(r0[2], r1[2]) + 20, max(r0[3], r1[3]) + 20)
        sa = self.stock_area
        self.stock_area_wide = (sa[0], sa[1], sa[2] + 60, sa[3])
        if g == 2:
            self.pointer_home = (r1[2] + 30, r1[1] + 50)
        else:
            self.pointer_home = (r1[0] + step + 30, r1[1] + 50)

    def card_rect(self, pile, index=-1, slot=-1):
        n = self.count[pile] if index < 0 else index + 1
        n = min(n, 48)
        if index < 0 and slot < 0:
            slot = self.fan
        B = self.pile_rect[pile]
        if pile == 0 or (pile == 1 and self.MEKURI == 0):
            if self.MEKURI == 1:
                return B
            return {2: moved(B, -n, -n), 3: moved(B, n, -n), 4: moved(B, -n, n),
                    5: moved(B, n, n)}.get(self.YAMA, B)
        if pile == 1:
            if self.MEKURI == 1 and 0 < slot <= n:
                return moved(B, (slot - 1) * 20, 0)
            return B
        if 2 <= pile < self.foundation_end:
            return B
        if 6 <= pile < self.tableau_end:
            if self.GAME == 0:
                step = self.column_step(pile)
                down = 0
                for s in range(n - 1):
                    down += step if face_up(self.cards[pile][s]) else 2
                return moved(B, 0, down)
            if self.GAME == 1:
                return moved(B, 0, 2 * (n - 1))
        return B

    def column_step(self, pile):
        """Game1: the face-up step, 20 px, or less (down to 8) so the top card ends in the view."""
        below = self.cards[pile][:max(self.count[pile] - 1, 0)]
        ups = sum(1 for c in below if face_up(c))
        if ups == 0:
            return 20
        room = self.view_rect[3] - self.pile_rect[pile][3] - 2 * (len(below) - ups)
        return clamp(idiv(room, ups), 8, 20)

    def pile_extent(self, pile):
        B = self.pile_rect[pile]
        if pile in (0, 1) or 6 <= pile <= 12:
            t = self.card_rect(pile, -1, -1)
            return (min(B[0], t[0]), min(B[1], t[1]), max(B[2], t[2]), max(B[3], t[3]))
        return B

    # ---- new game and dealing -----------------------------------------
    def clear_board(self, draw):
        self.fan = 0
        self.undo_available = False
        self.set_undo_button(False)
        self.cards = [[EMPTY] * NSLOTS for _ in range(NPILES)]
        self.count = [0] * NPILES
        self.undo_count = [0] * NPILES
        taken = [False] * 48
        while self.count[1] < 48:
            d = self.next_rand() % 48
            if not taken[d]:
                self.cards[1][self.count[1]] = (d % 12) * 16 + d // 12
                self.count[1] += 1
                taken[d] = True

    def shuffle_and_gather(self):
        self.seed(self.clock)
        self.clear_board(draw=True)
        anim = self.shows_frames()
        for i in range(48):
            if anim:
                _, pressed = self.drain_mouse()
                if pressed:
                    anim = False
            self.cards[0][i] = self.cards[1][47 - i]
            self.cards[1][47 - i] = EMPTY
            self.count[0] += 1
            self.count[1] -= 1
        self.undo_available = False
        self.set_undo_button(False)

    def new_game(self):
        self.pointer = self.pointer_home
        self.start_time = self.daytime
        self.score = 0
        self.shuffle_and_gather()
        self.count[0] = 48
        self.deal_animating = self.bAnime
        k = self.kind()
        if k == 0:
            for start in (8, 9, 10, 11, 12):
                for p in range(12, start - 1, -1):
                    self.deal_card(p, True)
            for lv, p in enumerate(range(7, 13), start=1):
                if self.Level >= lv:
                    self.deal_card(p, True)
            for p in range(6, 13):
                self.deal_card(p, False)
        elif k == 1:
            for p in range(6, 12):
                for _ in range(4):
                    self.deal_card(p, True)
                if self.Level >= 2 or p % 2 == 1:
                    self.deal_card(p, True)
            for lv, p in enumerate(range(6, 12), start=1):
                if self.Level >= lv:
                    self.deal_card(p, True)
            for p in range(6, 12):
                self.deal_card(p, False)
        else:
            up_until = {20: 0, 16: 1, 9: 2, 11: 3, 18: 4, 6: 5}
            for p in range(6, 27):
                self.deal_card(p, not (p in up_until and self.Level <= up_until[p]))
            for p in range(27, 34):
                self.deal_card(p, False)
        self.pointer = self.pointer_home

    def deal_card(self, pile, face_down):
        slot = self.count[0] - 1
        c = self.cards[0][slot]
        self.cards[pile][self.count[pile]] = month(c) * 16 + in_month(c) + (4 if face_down else 0)
        self.count[0] -= 1
        self.count[pile] += 1
        self.cards[0][slot] = EMPTY
        if slot > 45:
            self.deal_animating = self.bAnime
        if self.deal_animating:
            self.sound(SND_FLY)
            if self.shows_frames():
                _, pressed = self.drain_mouse()
                if pressed:
                    self.deal_animating = False
        if not face_down:
            self.sound(SND_PLACE)

    # ---- undo and score ---------------------------------------------
    def copy_undo(self):
        self.undo_cards = [list(p) for p in self.cards]
        self.undo_count = list(self.count)
        self.undo_available = True

    def save_undo(self):
        self.copy_undo()
        self.set_undo_button(True)

    def drop_undo(self):
        self.undo_available = False
        self.set_undo_button(False)

    def undo_move(self):
        self.cards = [list(p) for p in self.undo_cards]
        self.count = list(self.undo_count)
        self.drop_undo()
        self.fan = 0
        self.score = int(self.score / 2) if self.score >= 0 else -((-self.score) // 2)

    def add_points(self, delta):
        elapsed = self.current_time - self.start_time
        if elapsed < -0.5:  # the game went past midnight
            elapsed += 1.0
        t = elapsed * 100000
        mult = (300 - t) * (self.Level + 1) * 0.234
        if mult < 1.0:
            mult = 1.0
        if self.MEKURI == 1:
            mult *= 3
        s = self.score + delta * mult
        if s < 0:
            s = 0
        self.score = to_int32(int(s))

    def check_cleared(self):
        if self.GAME == 1:
            done = self.count[2] + self.count[3] >= 48
        elif self.GAME == 2:
            done = self.count[2] >= 48
        else:
            done = all(self.count[p] >= 12 for p in (2, 3, 4, 5))
        if not done:
            return False
        self.events.append({"clear": self.next_rand() % 6})
        return True

    # ---- stock --------------------------------------------------------
    def click_stock(self):
        if self.count[0] > 0:
            self.save_undo()
            if self.MEKURI == 1:
                self.draw_three()
            else:
                self.draw_one()
        elif self.count[1] > 0:
            self.recycle_waste()

    def take_stock_top(self):
        self.count[0] -= 1
        c = self.cards[0][self.count[0]]
        return month(c) * 16 + in_month(c)

    def put_waste(self, c):
        self.cards[1][self.count[1]] = c
        self.count[1] += 1

    def draw_one(self):
        c = self.take_stock_top()
        self.sound(SND_TURN)
        if self.bAnime:
            self.sound(SND_PLACE)  # the settle phase ends with it
        self.put_waste(c)

    def draw_three(self):
        if self.count[0] == 0:
            return
        while self.fan - 1 > 0:
            self.fan -= 1
        self.fan = 0
        n = min(3, self.count[0])
        if self.bAnime:
            for _ in range(n):
                self.put_waste(self.take_stock_top())
                self.fan += 1
                self.sound(SND_TURN)
        else:
            self.fan = n
            self.sound(SND_TURN)
            for _ in range(n):
                self.put_waste(self.take_stock_top())

    def recycle_waste(self):
        self.pointer = self.pointer_home
        self.fan = 0
        self.drop_undo()
        h = self.count[1]
        self.sound(SND_TURN)
        anim = self.shows_frames()
        for i in range(h):
            self.cards[0][i] = self.cards[1][h - 1 - i]
            self.cards[1][h - 1 - i] = EMPTY
            self.count[1] -= 1
            self.count[0] += 1
            if anim:
                taken, _ = self.drain_mouse()
                if taken:
                    anim = False
        self.sound(SND_TURN)
        self.count[1] = 0

    # ---- moves --------------------------------------------------------
    def turn_over(self, pile):
        c = self.top(pile)
        if not (c & 4) or (c & 8):
            return
        self.cards[pile][self.count[pile] - 1] = c - 4
        self.drop_undo()
        if self.bAnime:
            self.sound(SND_TURN)
        self.sound(SND_PLACE)

    def nudge(self, dx, dy):
        if inside(self.view_rect, *self.pointer):
            self.pointer = (self.pointer[0] + dx, self.pointer[1] + dy)

    DRAG_MOVES = {
        "Left": (-30, 0), "Num4": (-30, 0), "Up": (0, -30), "Num8": (0, -30),
        "Right": (30, 0), "Num6": (30, 0), "Down": (0, 30), "Num2": (0, 30),
        "Num1": (-21, 21), "Num3": (21, 21), "Num7": (-21, -21), "Num9": (21, -21),
    }

    @staticmethod
    def is_click(press, release):
        """A release less than the headless start-drag distance (10 px along x plus y) away."""
        return abs(release[0] - press[0]) + abs(release[1] - press[1]) < 10

    def drag_loop(self, press, carry):
        """Returns (cancelled, clickOnly); the pointer is where the drop happens. Tab calls
        carry(back)."""
        while True:
            ev = self.take_event(mouse_only=False)
            if ev is None:
                # an idle headless queue answers with a release where the pointer is
                return False, self.is_click(press, self.pointer)
            if ev[0] == "key":
                name = ev[1]
                if name in ("Enter", "Space", "Num5"):
                    self.beep(2)
                    return False, False
                if name in ("Escape", "End"):
                    self.beep(2)
                    return True, False
                if name in self.DRAG_MOVES:
                    self.nudge(*self.DRAG_MOVES[name])
                elif name == "Tab":
                    carry(ev[2])
            elif ev[0] == "up":
                return False, self.is_click(press, (ev[1], ev[2]))

    def press_pile(self, pile, x, y):
        if pile <= 0 or pile >= self.tableau_end or pile >= NPILES or self.count[pile] == 0:
            return
        top_rect = self.card_rect(pile, -1, -1)
        if not inside(top_rect, x, y):
            if self.GAME == 0 and 6 <= pile <= 12:
                self.run_drag(pile, x, y)
            return
        c = self.top(pile)
        if not face_up(c):
            if self.GAME != 2 or self.uncovered(pile):
                self.turn_over(pile)
            return
        if self.GAME == 2 and not self.uncovered(pile):
            return
        press = (x, y)

        def target_at(ptr):
            shadow = moved(top_rect, ptr[0] - x, ptr[1] - y)
            return self.drop_target(c, (shadow[0] - 5, shadow[1] - 5, shadow[2], shadow[3]))

        cancelled, click_only = self.drag_loop(press, lambda back: self.carry(
            pile, press, top_rect, target_at, ("card", "pair"), 1, back))
        target = target_at(self.pointer)
        if self.GAME == 0:
            self.apply_drop_building(pile, c, target, cancelled, click_only)
        else:
            self.apply_drop_pairing(pile, c, target, cancelled)

    def apply_drop_building(self, origin, c, target, cancelled, click_only):
        if not click_only and not cancelled and target != 0 and target != origin:
            self.save_undo()
            self.sound(SND_PLACE)
            self.cards[target][self.count[target]] = c
            self.count[origin] -= 1
            self.count[target] += 1
            if origin == 1:
                self.fan = max(self.fan - 1, 0)
            if 2 <= origin <= 5:
                self.add_points(-1000)
            elif 2 <= target <= 5:
                # from a column, and from the waste as a click would score it
                self.add_points(self.points(c))
        if click_only:
            self.auto_move_to_foundation(origin)
        self.check_cleared()

    def apply_drop_pairing(self, origin, c, target, cancelled):
        if cancelled or target == 0 or target == origin or target == -origin:
            if self.bAnime:
                self.sound(SND_FLY)
            return
        self.save_undo()
        self.sound(SND_PLACE)
        if target > 0:
            self.count[origin] -= 1
            self.cards[target][0] = c
            self.count[target] = 1
            if origin == 1:
                self.fan = max(self.fan - 1, 0)
            return
        p = -target
        partner = self.top(p)
        self.count[origin] -= 1
        self.count[p] -= 1
        if origin == 1 or p == 1:
            self.fan = max(self.fan - 1, 0)
        self.cards[2][self.count[2]] = c
        self.count[2] += 1
        second = 3 if self.GAME == 1 else 2
        self.cards[second][self.count[second]] = partner
        self.count[second] += 1
        self.add_points(self.points(c) * self.points(partner))
        self.check_cleared()

    def run_drag(self, pile, x, y):
        n = self.count[pile]
        top_rect = self.card_rect(pile, -1, -1)
        base = None
        for s in range(n - 2, -1, -1):
            if not face_up(self.cards[pile][s]):
                return
            r = self.card_rect(pile, s, -1)
            if inside((r[0], r[1], r[2], self.card_rect(pile, s + 1, -1)[1]), x, y):
                base = s
                break
        if base is None:
            return
        base_rect = self.card_rect(pile, base, -1)
        home = (base_rect[0], base_rect[1], top_rect[2], top_rect[3])
        c = self.cards[pile][base]

        def target_at(ptr):
            target = self.drop_target(c, moved(home, ptr[0] - x, ptr[1] - y))
            return 0 if 2 <= target <= 5 else target  # foundations take one card at a time

        cancelled, _ = self.drag_loop((x, y), lambda back: self.carry(
            pile, (x, y), home, target_at, ("run",), n - base, back))
        target = target_at(self.pointer)
        if not cancelled and target != 0:
            self.save_undo()
            self.sound(SND_PLACE)
            run = self.cards[pile][base:n]
            for card in run:
                self.cards[target][self.count[target]] = card
                self.count[target] += 1
            self.count[pile] -= len(run)
        elif self.bAnime:
            self.sound(SND_FLY)

    def carry(self, origin, press, home, target_at, names, count, back):
        """Tab: the pointer goes where the held card or run lies on the next pile of the stepping
        order (the previous one, back) that one of its legal moves goes to and that the drop there
        finds; from the pile it would drop on now, else from its own."""
        legal = [mv for mv in self.legal_moves()
                 if mv[0] in names and mv[1] == origin and mv[2] == count]
        p = abs(target_at(self.pointer)) or origin
        for _ in self.stepping_order():
            p = self.prev_pile(p) if back else self.next_pile(p)
            if p == origin or not any(mv[3] == p for mv in legal):
                continue
            r = self.card_rect(p, -1, -1) if self.count[p] else self.pile_rect[p]
            at = (press[0] + r[0] - home[0], press[1] + r[1] - home[1])
            if abs(target_at(at)) == p:
                self.pointer = at
                return

    def foundation_takes(self, f, c):
        if self.count[f] == 0:
            return month(c) == 0
        t = self.top(f)
        return (c & 0x0F) == (t & 0x0F) and month(c) == month(t) + 1

    def column_takes(self, p, c):
        """Game1: a king on an empty column, else one month down in the other colour."""
        if self.count[p] == 0:
            return month(c) == 11
        t = self.top(p)
        return face_up(t) and month(c) == month(t) - 1 and (c & 1) != (t & 1)

    def drop_target(self, c, rect):
        g = self.GAME
        if g == 0:
            for f in range(2, 6):
                if overlap(self.pile_rect[f], rect) and self.foundation_takes(f, c):
                    return f
            for p in range(6, 13):
                if overlap(self.pile_extent(p), rect) and self.column_takes(p, c):
                    return p
            return 0
        if self.count[1] > 0 and overlap(self.card_rect(1, -1, -1), rect) \
                and self.pairs(self.top(1), c):
            return -1
        if g == 1:
            for p in range(6, 12):
                r = self.card_rect(p, -1 if self.count[p] else 0, -1)
                if not overlap(r, rect):
                    continue
                if self.count[p] == 0:
                    return p
                t = self.top(p)
                if not face_up(t):
                    return 0
                if self.pairs(t, c):
                    return -p
            return 0
        for p in range(33, 5, -1):
            if self.count[p] == 0 or not self.uncovered(p):
                continue
            t = self.top(p)
            if face_up(t) and overlap(self.pile_rect[p], rect) and self.pairs(t, c):
                return -p
        for spot in range(27, 34):
            if self.spot_open(spot) and overlap(self.pile_rect[spot], rect):
                return spot
        return 0

    def all_empty(self, lo, hi):
        return all(self.count[p] == 0 for p in range(lo, hi + 1))

    def spot_open(self, spot):
        lv = self.Level
        if spot == 27:
            return self.all_empty(27, 33)
        if self.count[spot] != 0:
            return False
        if spot == 28:
            return lv < 5 and self.all_empty(21, 26)
        if spot == 29:
            return lv < 4 and self.all_empty(16, 20)
        if spot == 30:
            return lv < 3 and self.all_empty(12, 15)
        if spot == 31:
            return lv < 2 and self.all_empty(9, 11)
        return lv == 0 and self.all_empty(7, 8)

    def auto_move_to_foundation(self, pile):
        if self.GAME != 0 or not 1 <= pile <= 12 or self.count[pile] == 0:
            return
        # A foundation's own top card never moves to another foundation: it would score again.
        if 2 <= pile <= 5:
            return
        c = self.top(pile)
        if not face_up(c):
            return
        for f in range(2, 6):
            if self.foundation_takes(f, c):
                self.save_undo()
                self.add_points(self.points(c))
                self.cards[f][self.count[f]] = c
                self.count[pile] -= 1
                if pile == 1:
                    self.fan = max(self.fan - 1, 0)
                self.count[f] += 1
                if self.bAnime:
                    self.sound(SND_FLY)
                self.sound(SND_PLACE)
                return

    # ---- the legal moves, and making one without input ------------------
    def pressable(self, p):
        """What a press can pick up or turn over."""
        return 1 <= p < self.tableau_end and self.count[p] > 0 \
            and (self.kind() != 2 or self.uncovered(p))

    def legal_moves(self):
        """Every move of the position as (name, from, count, to), in the listing order."""
        moves = []
        if self.count[0] > 0:
            moves.append(("draw", -1, 1, -1))
        elif self.count[1] > 0:
            moves.append(("recycle", -1, 1, -1))
        k = self.kind()
        for f in range(1, NPILES):
            if not self.pressable(f):
                continue
            c = self.top(f)
            if (c & 0x0C) == 0x04:
                moves.append(("turn", f, 1, -1))
            if not face_up(c):
                continue
            if k == 0:
                moves += [("card", f, 1, t) for t in range(2, 6)
                          if t != f and self.foundation_takes(t, c)]
                moves += [("card", f, 1, t) for t in range(6, 13)
                          if t != f and self.column_takes(t, c)]
                if 6 <= f <= 12:
                    n = 2
                    while n <= self.count[f] and face_up(self.cards[f][self.count[f] - n]):
                        base = self.cards[f][self.count[f] - n]
                        moves += [("run", f, n, t) for t in range(6, 13)
                                  if t != f and self.column_takes(t, base)]
                        n += 1
                continue
            if f != 1 and self.count[1] > 0 and self.pairs(self.top(1), c):
                moves.append(("pair", f, 1, 1))
            if k == 1:
                for t in range(6, 12):
                    if t == f:
                        continue
                    if self.count[t] == 0:
                        moves.append(("card", f, 1, t))
                    elif face_up(self.top(t)) and self.pairs(self.top(t), c):
                        moves.append(("pair", f, 1, t))
            else:
                moves += [("pair", f, 1, t) for t in range(6, 34)
                          if t != f and self.count[t] > 0 and self.uncovered(t)
                          and face_up(self.top(t)) and self.pairs(self.top(t), c)]
                moves += [("card", f, 1, t) for t in range(27, 34)
                          if t != f and self.spot_open(t)]
        return sorted(moves, key=lambda mv: (MOVE_RANK[mv[0]],) + mv[1:])

    def pop(self, p):
        self.count[p] -= 1
        return self.cards[p][self.count[p]]

    def push(self, p, c):
        self.cards[p][self.count[p]] = c
        self.count[p] += 1

    def apply_move(self, mv):
        """Makes a legal move as the play handlers do, with no animation, sound or clear check."""
        name, f, n, t = mv
        if name == "draw":
            self.copy_undo()
            if self.MEKURI == 1:
                self.fan = 0
                for _ in range(min(3, self.count[0])):
                    self.put_waste(self.take_stock_top())
                    self.fan += 1
            else:
                self.put_waste(self.take_stock_top())
        elif name == "recycle":
            self.fan = 0
            self.undo_available = False
            h = self.count[1]
            for i in range(h):
                self.cards[0][i] = self.cards[1][h - 1 - i]
            self.count[0], self.count[1] = h, 0
        elif name == "turn":
            self.cards[f][self.count[f] - 1] &= ~4
            self.undo_available = False
        elif name == "card":
            self.copy_undo()
            c = self.pop(f)
            self.push(t, c)
            if f == 1:
                self.fan = max(self.fan - 1, 0)
            if self.kind() == 0:
                if 2 <= f <= 5:
                    self.add_points(-1000)
                elif 2 <= t <= 5:
                    self.add_points(self.points(c))
        elif name == "run":
            self.copy_undo()
            lo = self.count[f] - n
            for c in self.cards[f][lo:self.count[f]]:
                self.push(t, c)
            self.count[f] = lo
        else:
            self.copy_undo()
            c = self.pop(f)
            d = self.pop(t)
            if f == 1 or t == 1:
                self.fan = max(self.fan - 1, 0)
            self.push(2, c)
            self.push(3 if self.kind() == 1 else 2, d)
            self.add_points(self.points(c) * self.points(d))
        self.set_undo_button(self.undo_available)

    # ---- view input -------------------------------------------------
    def mouse_down(self, button, x, y):
        if button != "left":
            if self.count[0] + self.count[1] > 0:
                self.pointer_to_pile(0)
            return
        if inside(self.card_rect(0, -1), x, y):
            self.click_stock()
            return
        if self.count[1] > 0 and inside(self.card_rect(1, -1), x, y):
            self.press_pile(1, x, y)
            return
        for p in range(2, self.foundation_end):
            if self.count[p] > 0 and inside(self.card_rect(p, -1), x, y):
                self.press_pile(p, x, y)
                return
        for p in range(self.tableau_end - 1, 5, -1):
            if self.count[p] > 0 and inside(self.pile_extent(p), x, y):
                self.press_pile(p, x, y)
                return

    def double_click(self, x, y):
        pile = None
        if inside(self.card_rect(1, -1), x, y):
            pile = 1
        else:
            for p in range(6, 13):
                if inside(self.card_rect(p, -1), x, y):
                    pile = p
                    break
        if pile is None:
            return
        self.auto_move_to_foundation(pile)
        self.check_cleared()

    def stepping_order(self):
        if self.GAME == 1:
            return [0, 1, 2, 3] + list(range(6, 12))
        if self.GAME == 2:
            return [0, 1, 2] + list(range(6, 34))
        return list(range(0, 13))

    def next_pile(self, p):
        order = self.stepping_order()
        if p not in order:
            return 0
        return order[(order.index(p) + 1) % len(order)]

    def prev_pile(self, p):
        order = self.stepping_order()
        if p not in order:
            return 0
        return order[order.index(p) - 1]

    def pointer_to_pile(self, pile):
        r = self.card_rect(pile, -1)
        self.pointer = (r[0] + 30, r[1] + 50)

    def pile_under(self):
        """The pile the keys act on: its spot or its cards under the pointer, the top one first."""
        px, py = self.pointer
        for p in reversed(self.stepping_order()):
            if inside(self.pile_rect[p], px, py) or (self.count[p] and inside(self.pile_extent(p), px, py)):
                return p
        return -1

    def form_key_down(self, key, shift):
        px, py = self.pointer
        under = self.pile_under()
        if key == "Backspace":
            if self.undo_available:
                self.undo_move()
        elif key == "Enter":
            if under == 0:
                self.click_stock()
            elif under > 0:
                self.press_pile(under, px, py)
        elif key in ("Space", "Num5"):
            self.click_stock()
        elif key in ("Home", "Num0"):
            self.pointer_to_pile(0)
        elif key in ("Left", "Num4"):
            if shift:
                self.pointer_to_pile(self.prev_pile(under))
            else:
                self.nudge(-20, 0)
        elif key in ("Right", "Num6"):
            if shift:
                self.pointer_to_pile(self.next_pile(under))
            else:
                self.nudge(20, 0)
        elif key in ("Up", "Num8"):
            self.nudge(0, -60 if shift else -20)
        elif key in ("Down", "Num2"):
            self.nudge(0, 60 if shift else 20)

    # ---- protocol -----------------------------------------------------
    def state_json(self):
        return {
            "piles": [self.cards[p][:self.count[p]] for p in range(NPILES)],
            "fanCount": self.fan,
            "score": self.score,
            "undoAvailable": self.undo_available,
            "startTime": self.start_time,
            "currentTime": self.current_time,
            "foundationEnd": self.foundation_end,
            "tableauEnd": self.tableau_end,
        }

    def layout_json(self):
        return {
            "pileRect": [list(r) for r in self.pile_rect],
            "stockArea": list(self.stock_area),
            "stockAreaWide": list(self.stock_area_wide),
            "pointerHome": list(self.pointer_home),
            "viewRect": list(self.view_rect),
        }

    def command(self, line):
        """Runs one command line; returns the JSON object to print, or None."""
        words = line.split()
        if not words:
            return None
        verb, args = words[0], words[1:]
        handler = COMMANDS.get(verb)
        if handler is None:
            raise CommandError("unknown command: " + verb)
        nargs, fn = handler
        if nargs is None:
            pass  # the handler reads its own words
        elif isinstance(nargs, tuple):
            if len(args) not in nargs:
                raise CommandError("wrong number of arguments")
        elif len(args) != nargs:
            raise CommandError("wrong number of arguments")
        return fn(self, args)


INT32 = (-2 ** 31, 2 ** 31 - 1)
# the driver's bounds, which keep every sum of its geometry inside 32 bits
COORDINATE = (-1_000_000, 1_000_000)
VIEW_SIZE = (0, 100_000)
# the driver reads its clock in seconds up to half the 64-bit range
CLOCK = (-2 ** 62, 2 ** 62 - 1)

# an optional sign, then decimal digits or 0x and hexadecimal digits (Python's int() would also
# take underscores, other scripts' digits and whitespace)
INTEGER = re.compile(r"[+-]?(?:0[xX][0-9a-fA-F]+|[0-9]+)")
# from_chars' decimal form: a minus sign at most, digits with at most one point, an exponent
REAL = re.compile(r"-?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?")


def parse_int(s, lo=INT32[0], hi=INT32[1], what="value"):
    if not INTEGER.fullmatch(s):
        raise CommandError("bad %s: %s" % (what, s))
    digits = s.lstrip("+-")
    v = int(digits[2:], 16) if digits[:2] in ("0x", "0X") else int(digits, 10)
    if s.startswith("-"):
        v = -v
    if not lo <= v <= hi:
        raise CommandError("%s out of range: %s" % (what, s))
    return v


def parse_coordinate(s, what="value"):
    return parse_int(s, *COORDINATE, what)


def parse_time_of_day(s):
    """A fraction of a day, 0 <= value < 1."""
    if not REAL.fullmatch(s):
        raise CommandError("bad time of day: " + s)
    v = float(s)
    mantissa = re.split("[eE]", s)[0]
    if v == 0 and mantissa.strip("-0."):
        raise CommandError("time of day too small: " + s)  # from_chars refuses what underflows to 0
    if not 0.0 <= v < 1.0:
        raise CommandError("time of day out of range: " + s)
    return v


def parse_pile(s):
    return parse_int(s, 0, NPILES - 1, "pile")


MOVE_RANK = {"draw": 0, "recycle": 1, "turn": 2, "card": 3, "run": 4, "pair": 5}
MOVE_WORDS = {"draw": 0, "recycle": 0, "turn": 1, "card": 2, "run": 3, "pair": 2}


def move_text(mv):
    name, f, n, t = mv
    numbers = {"turn": [f], "card": [f, t], "run": [f, n, t], "pair": [f, t]}.get(name, [])
    return " ".join([name] + [str(v) for v in numbers])


def parse_move(words):
    """The move a text names, as legal_moves() lists it; None when it is not well formed."""
    if not words or len(words) != 1 + MOVE_WORDS.get(words[0], -1):
        return None
    if not all(w.isascii() and w.isdigit() for w in words[1:]):
        return None
    name, v = words[0], [int(w) for w in words[1:]]
    piles = v[::2] if name == "run" else v
    if any(p >= NPILES for p in piles) or (name == "run" and not 2 <= v[1] <= 48):
        return None
    if name == "run":
        return tuple([name] + v)
    f, t = (v + [-1, -1])[:2]
    return name, f, 1, t


def parse_key(s):
    if s not in KEY_NAMES:
        raise CommandError("unknown key: " + s)
    return s


def cmd_set(m, a):
    name, v = a[0], parse_int(a[1])
    if name in RANGED_SETTINGS:
        lo, hi = RANGED_SETTINGS[name]
        if not lo <= v <= hi:
            raise CommandError("%s out of range %d..%d: %d" % (name, lo, hi, v))
        setattr(m, name, v)
    elif name in BOOL_SETTINGS:
        setattr(m, name, v != 0)
    else:
        raise CommandError("unknown setting: " + name)


def cmd_view(m, a):
    w, h = parse_int(a[0], *VIEW_SIZE), parse_int(a[1], *VIEW_SIZE)
    m.view_rect = (0, 0, w, h)
    m.layout_board(w, h)


def cmd_input(m, a):
    what = a[0]
    if what == "key":
        if len(a) not in (2, 3) or a[2:] not in ([], ["shift"]):
            raise CommandError("input key NAME [shift]")
        m.queue.append(("key", parse_key(a[1]), len(a) == 3))
    elif what in ("move", "down", "up"):
        if len(a) != 3:
            raise CommandError("input %s X Y" % what)
        m.queue.append((what, parse_coordinate(a[1]), parse_coordinate(a[2])))
    else:
        raise CommandError("unknown input: " + what)


def cmd_press(m, a):
    p, x, y = parse_int(a[0]), parse_coordinate(a[1]), parse_coordinate(a[2])
    m.pointer = (x, y)
    m.press_pile(p, x, y)


def cmd_mouse(m, a):
    if a[0] not in ("left", "right"):
        raise CommandError("mouse left|right X Y")
    x, y = parse_coordinate(a[1]), parse_coordinate(a[2])
    m.pointer = (x, y)
    m.mouse_down(a[0], x, y)


def cmd_dblclick(m, a):
    x, y = parse_coordinate(a[0]), parse_coordinate(a[1])
    m.pointer = (x, y)
    m.double_click(x, y)


def cmd_key(m, a):
    key = parse_key(a[0])
    if len(a) == 2 and a[1] != "shift":
        raise CommandError("key NAME [shift]")
    m.form_key_down(key, len(a) == 2)


def cmd_undo(m, a):
    if m.undo_available:
        m.undo_move()


def cmd_rect(m, a):
    return {"rect": list(m.card_rect(parse_pile(a[0]), parse_int(a[1], -1, 47, "index"),
                                     parse_int(a[2])))}


def cmd_drop(m, a):
    c = parse_int(a[0], 0, 255, "card")
    r = tuple(parse_coordinate(v) for v in a[1:])
    return {"target": m.drop_target(c, r)}


def cmd_events(m, a):
    ev, m.events = m.events, []
    return {"events": ev}


def cmd_moves(m, a):
    return {"moves": [move_text(mv) for mv in m.legal_moves()]}


def cmd_apply(m, a):
    if not a:
        raise CommandError("missing move")
    mv = parse_move(a)
    if mv is None:
        raise CommandError("bad move: " + " ".join(a))
    if mv not in m.legal_moves():
        raise CommandError("illegal move: " + move_text(mv))
    m.apply_move(mv)


def _set_attr(name, parse):
    def fn(m, a):
        setattr(m, name, parse(a[0]))
    return fn


COMMANDS = {
    "set": (2, cmd_set),
    "kind": (1, lambda m, a: m.select_game_kind(parse_int(a[0]))),
    "view": (2, cmd_view),
    "clock": (1, _set_attr("clock", lambda v: parse_int(v, *CLOCK, "seconds"))),
    "daytime": (1, _set_attr("daytime", parse_time_of_day)),
    "tick": (0, lambda m, a: setattr(m, "current_time", m.daytime)),
    "seed": (1, lambda m, a: m.seed(parse_int(a[0], 0, MASK32, "seed"))),
    "rand": (0, lambda m, a: {"rand": m.next_rand()}),
    "pointer": (2, lambda m, a: setattr(m, "pointer", (parse_coordinate(a[0]), parse_coordinate(a[1])))),
    "input": ((2, 3), cmd_input),
    "newgame": (0, lambda m, a: m.new_game()),
    "stock": (0, lambda m, a: m.click_stock()),
    "undo": (0, cmd_undo),
    "press": (3, cmd_press),
    "mouse": (3, cmd_mouse),
    "dblclick": (2, cmd_dblclick),
    "key": ((1, 2), cmd_key),
    "points": (1, lambda m, a: m.add_points(parse_int(a[0], what="points"))),
    "state": (0, lambda m, a: m.state_json()),
    "layout": (0, lambda m, a: m.layout_json()),
    "rect": (3, cmd_rect),
    "extent": (1, lambda m, a: {"rect": list(m.pile_extent(parse_pile(a[0])))}),
    "drop": (5, cmd_drop),
    "events": (0, cmd_events),
    "moves": (0, cmd_moves),
    "apply": (None, cmd_apply),
}


def dumps(obj):
    return json.dumps(obj, separators=(",", ":"))


def run(script_text, model=None):
    """Answers a whole script; returns (stdout lines, exit status)."""
    m = model if model is not None else Model()
    out = []
    failed = False
    for raw in script_text.splitlines():
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        try:
            answer = m.command(line)
        except CommandError as e:
            out.append(dumps({"error": str(e)}))
            failed = True
            continue
        if answer is not None:
            out.append(dumps(answer))
    return out, 1 if failed else 0


def main():
    lines, status = run(sys.stdin.read())
    for line in lines:
        print(line)
    return status


if __name__ == "__main__":
    sys.exit(main())
