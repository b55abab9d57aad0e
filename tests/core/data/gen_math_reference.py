#!/usr/bin/env python3
"""Writes math_reference.txt: operands of the math commands and their true
results, worked out with mpmath at several hundred bits.

Run from this folder:  python3 gen_math_reference.py > math_reference.txt

Each line is
    command | x_re x_im [y_re y_im [z_re z_im]] | result...
with the operands in stack order (x first). A result is four numbers: the
real part as the nearest double and the remainder after it, then the same for
the imaginary part. The three-operand commands have three results (new x, y,
z), every other command one (new x). All numbers are C hexadecimal floats.

The cases are chosen where complex arithmetic tends to go wrong: cancellation
between products, operands near branch points and on branch cuts, and
operands near both ends of the double range. A zero part is zero whatever its
sign, and on a cut the true value is that of the function's defining formula
with principal square roots and logarithms (angles in (-pi, pi]). Cases whose
true result leaves the double range, or whose guard value is below 1e-100, are
left out.
"""

import math
import random
import sys
from fractions import Fraction

import mpmath

mpmath.mp.prec = 2000
DBL_MAX = mpmath.mpf(sys.float_info.max)
THRESHOLD = mpmath.mpf("1e-100")

rnd = random.Random(20240604)


# ---------------------------------------------------------------- helpers

def exact(v):
    return mpmath.mpf(v)


def plain(z):
    return mpmath.mpc(exact(z[0]), exact(z[1]))


def split(v):
    hi = float(v)
    lo = float(v - exact(hi))
    return hi, lo


def fits(v):
    return abs(v.real) <= DBL_MAX and abs(v.imag) <= DBL_MAX


def hexf(v):
    return float(v).hex()


def log_uniform(lo, hi):
    return 10.0 ** rnd.uniform(lo, hi)


def signed(v):
    return v if rnd.random() < 0.5 else -v


def rand_complex(lo=-3, hi=3):
    return (signed(log_uniform(lo, hi)), signed(log_uniform(lo, hi)))


def rand_unit_range(scale=1.0):
    return (rnd.uniform(-scale, scale), rnd.uniform(-scale, scale))


def with_zero_signs(re=None, im=None):
    """All four signed-zero variants of a value with one zero part."""
    out = []
    for s in (0.0, -0.0):
        out.append((re, s) if im is None else (s, im))
    return out


lines = []


def emit(command, operands, results):
    for r in results:
        if not fits(r):
            return False
    ops = " ".join(f"{hexf(a)} {hexf(b)}" for a, b in operands)
    res = []
    for r in results:
        re_hi, re_lo = split(r.real)
        im_hi, im_lo = split(r.imag)
        res.append(f"{re_hi.hex()} {re_lo.hex()} {im_hi.hex()} {im_lo.hex()}")
    lines.append(f"{command} | {ops} | {' '.join(res)}")
    return True


def modulus(v):
    return abs(v)


# ---------------------------------------------------------------- case families

def cancel_products_pair():
    """u, v whose product has a real or imaginary part that nearly cancels."""
    a, b = rand_complex(-2, 2)
    c = signed(log_uniform(-2, 2))
    if rnd.random() < 0.5:
        d = a * c / b  # a·c − b·d ≈ 0
    else:
        d = -b * c / a  # the imaginary part: a·d + b·c ≈ 0
    d *= 1.0 + rnd.choice([0.0, 1e-16, -1e-16, 3e-15, 1e-12, 1e-8])
    return (a, b), (c, d)


def binary_cases(extreme_pairs):
    cases = []
    for _ in range(60):
        cases.append((rand_complex(-3, 3), rand_complex(-3, 3)))
    for _ in range(50):
        cases.append(cancel_products_pair())
    for _ in range(50):
        lo, hi = rnd.choice(extreme_pairs)
        cases.append((rand_complex(lo[0], lo[1]), rand_complex(hi[0], hi[1])))
    return cases


def add_cases():
    cases = []
    for _ in range(60):
        cases.append((rand_complex(-5, 5), rand_complex(-5, 5)))
    for _ in range(60):  # y ≈ x or y ≈ −x: cancellation
        x = rand_complex(-200, 200)
        e = rnd.choice([1e-16, 1e-15, 1e-10, 2e-16])
        y = (x[0] * (1 + signed(e)), x[1] * (1 + signed(e)))
        cases.append((x, y))
        cases.append((x, (-y[0], -y[1])))
    for _ in range(40):
        cases.append((rand_complex(300, 307.9), rand_complex(-300, 307.9)))
        cases.append((rand_complex(-320, -300), rand_complex(-320, -300)))
    return cases


def emit_binary(command, cases, truth, guard=None):
    for x, y in cases:
        if guard and guard(plain(x), plain(y)) < THRESHOLD:
            continue
        emit(command, [x, y], [truth(plain(x), plain(y), x, y)])


# ----------------------------------------------------------------- arithmetic

def gen_add_subtract():
    cases = add_cases()
    emit_binary("+", cases, lambda x, y, *_: y + x)
    emit_binary("_", cases, lambda x, y, *_: y - x)


def gen_multiply():
    extremes = [((150, 153), (150, 153)), ((200, 300), (-300, -200)), ((-160, -150), (-150, -140)),
                ((-308, -300), (300, 308)), ((250, 300), (-100, 0))]
    cases = binary_cases(extremes)
    cases += [((1e200, 1e200), (1e-200, -1e-200)), ((3e200, -4e200), (3e-200, 4e-200))]
    emit_binary("*", cases, lambda x, y, *_: y * x)


def gen_square():
    cases = []
    for _ in range(60):
        cases.append(rand_complex(-5, 5))
    for _ in range(80):  # |re| ≈ |im|: the real part cancels
        a = signed(log_uniform(-100, 100))
        b = a * (1 + rnd.choice([0.0, 1e-16, -2e-16, 1e-15, 1e-12, 1e-6]))
        cases.append((a, signed(b)))
    for _ in range(40):
        cases.append(rand_complex(150, 154))
        cases.append(rand_complex(-160, -150))
    cases.append((0.0, 1.0))
    for x in cases:
        emit("sqr", [x], [plain(x) ** 2])


def gen_divide():
    extremes = [((100, 200), (-100, -99)), ((300, 307), (300, 307)), ((-300, -250), (-100, -90)),
                ((-307, -300), (-99, -90)), ((-50, 50), (200, 307))]
    cases = []
    for x, y in binary_cases(extremes):
        cases.append((x, y))
    cases += [((1e300, 0.0), (1e300, 0.0)), ((1e300, 1e300), (1e300, -1e300)),
              ((1e-99, 0.0), (5.0, 0.0)), ((3e200, 4e200), (1e-100, 0.0))]
    # numerator components that cancel: y·conj(x) with a·c + b·d ≈ 0
    for _ in range(40):
        (a, b), (c, d) = cancel_products_pair()
        cases.append(((c, -d), (a, b)))
    emit_binary("/", cases, lambda x, y, *_: y / x, guard=lambda x, y: modulus(x))


def gen_inverse():
    cases = [rand_complex(-99, 307) for _ in range(80)]
    cases += [rand_complex(-5, 5) for _ in range(60)]
    cases += [(signed(log_uniform(-99, 300)), signed(log_uniform(-300, -99))) for _ in range(40)]
    cases += [(0.0, 2.0), (1e-100, 0.0), (1.5e308, 1.5e308), (1e308, 0.0)]
    for x in cases:
        if modulus(plain(x)) >= THRESHOLD:
            emit("inv", [x], [1 / plain(x)])


def gen_parallel():
    cases = []
    for _ in range(60):
        cases.append((rand_complex(-3, 3), rand_complex(-3, 3)))
    for _ in range(60):  # x ≈ −y: the sum cancels
        x = rand_complex(-50, 50)
        e = rnd.choice([1e-15, 1e-12, 1e-8, 1e-4])
        cases.append((x, (-x[0] * (1 + signed(e)), -x[1] * (1 + signed(e)))))
    for _ in range(40):
        cases.append((rand_complex(300, 308), rand_complex(300, 308)))
        cases.append((rand_complex(-300, -200), rand_complex(200, 300)))
        cases.append((rand_complex(-200, -150), rand_complex(-200, -150)))
    cases += [((1e200, 0.0), (1e200, 0.0)), ((1e308, 0.0), (1e308, 0.0)), ((100.0, 0.0), (100.0, 0.0)),
              ((1e-300, 0.0), (1e300, 0.0))]
    emit_binary("||", cases, lambda x, y, *_: x * y / (x + y), guard=lambda x, y: modulus(x + y))


# ---------------------------------------------------------------- power

def gen_power():
    cases = []
    for _ in range(60):  # moderate complex base and exponent
        cases.append((rand_complex(-1, 1.3), rand_complex(-3, 3)))
    for _ in range(50):  # base near 1, exponent large: x·ln y moderate
        d = rand_complex(-15, -5)
        y = (1.0 + d[0], d[1])
        x = rand_complex(5, 15)
        cases.append((x, y))
    for _ in range(40):  # |x·ln y| in the hundreds, modulus near the ends of the range
        y = rand_complex(-2, 2)
        ly = mpmath.log(plain(y))
        target = rnd.uniform(200, 700) * rnd.choice([1, -1])
        k = target / float(abs(ly))
        ang = rnd.uniform(-math.pi, math.pi)
        cases.append(((k * math.cos(ang), k * math.sin(ang)), y))
    for _ in range(30):  # negative real base, both signs of zero imaginary part
        a = -log_uniform(-3, 3)
        x = (rnd.uniform(-20, 20), rnd.choice([0.0, rnd.uniform(-3, 3)]))
        for y in with_zero_signs(re=a):
            cases.append((x, y))
    for _ in range(20):  # real base and exponent
        cases.append(((rnd.uniform(-50, 50), 0.0), (log_uniform(-3, 3), 0.0)))
        cases.append(((float(rnd.randint(-40, 40)), 0.0), (-log_uniform(-2, 2), 0.0)))
    for _ in range(40):  # complex base, integer exponent
        n = float(rnd.choice([rnd.randint(-64, 64), rnd.randint(-300, 300)]))
        cases.append(((n, 0.0), rand_complex(-0.5, 0.5)))
    cases += [((4.0, 0.0), (1.0, 1.0)), ((2.0, 0.0), (1.0, 1.0)), ((-3.0, 0.0), (0.0, 2.0))]
    cases += [((10.0, 0.0), (2.0, 0.0)), ((0.5, 0.0), (-1.0, 0.0)), ((2.0, 0.0), (0.0, 1.0)),
              ((0.0, 1.0), (0.0, 1.0)), ((1e10, 0.0), (1.0 + 2.0 ** -52, 0.0))]
    for x, y in cases:
        w = plain(x) * mpmath.log(plain(y))
        if abs(w) > 1000:
            continue
        emit("pow", [x, y], [mpmath.exp(w)])


# ---------------------------------------------------------------- networks and power factor

def gen_star_delta():
    ytod, dtoy = [], []
    for _ in range(60):
        t = (rand_complex(-3, 3), rand_complex(-3, 3), rand_complex(-3, 3))
        ytod.append(t)
        dtoy.append(t)
    for _ in range(50):  # S = xy + yz + zx ≈ 0, and T = x + y + z ≈ 0
        x, y = rand_complex(-2, 2), rand_complex(-2, 2)
        e = 1 + signed(rnd.choice([1e-15, 1e-12, 1e-8]))
        px, py = plain(x), plain(y)
        z = -px * py / (px + py) * e
        ytod.append((x, y, (float(z.real), float(z.imag))))
        dtoy.append((x, y, (-(x[0] + y[0]) * e, -(x[1] + y[1]) * e)))
    for _ in range(40):  # near the ends of the range
        for lo, hi in ((200, 300), (-300, -200), (-150, 150)):
            t = (rand_complex(lo, hi), rand_complex(lo, hi), rand_complex(lo, hi))
            ytod.append(t)
            dtoy.append(t)
    ytod.append(((10.0, 0.0), (10.0, 0.0), (10.0, 0.0)))
    dtoy.append(((30.0, 0.0), (30.0, 0.0), (30.0, 0.0)))
    for x, y, z in ytod:
        px, py, pz = plain(x), plain(y), plain(z)
        if modulus(px * py * pz) < THRESHOLD:
            continue
        s = px * py + py * pz + pz * px
        emit("ytodelta", [x, y, z], [s / px, s / py, s / pz])
    for x, y, z in dtoy:
        px, py, pz = plain(x), plain(y), plain(z)
        t = px + py + pz
        if modulus(t) < THRESHOLD:
            continue
        emit("deltatoy", [x, y, z], [py * pz / t, pz * px / t, px * py / t])


def gen_power_factor():
    factors = []
    factors += [(rnd.uniform(0.0, 1.0), 0.0) for _ in range(50)]
    factors += [(signed(log_uniform(-99, -3)), 0.0) for _ in range(40)]  # tiny: tan φ huge
    factors += [(1.0 - log_uniform(-16, -3), 0.0) for _ in range(30)]  # near 1
    factors += [rand_unit_range(1.5) for _ in range(40)]
    for _ in range(20):  # outside [−1, 1] on the real axis: on the cut
        factors += with_zero_signs(re=signed(1.0 + log_uniform(-10, 2)))
    factors += [(0.8, 0.0), (1.0, 0.0), (-1.0, 0.0)]
    for x in factors:
        if modulus(plain(x)) < THRESHOLD:
            continue
        y = rand_complex(-3, 3) if rnd.random() < 0.7 else (100.0, 0.0)
        px, py = plain(x), plain(y)
        phi = mpmath.acos(px)
        emit("ptos", [x, y], [py * (1 + 1j * mpmath.tan(phi))])
        emit("stos", [x, y], [py * (plain(x) + 1j * mpmath.sin(phi))])


def gen_phasors():
    angles = [rnd.uniform(-720, 720) for _ in range(80)]
    angles += [90.0 * k for k in range(-8, 9)]
    angles += [signed(log_uniform(-300, 6)) for _ in range(40)]
    for a in angles:
        x = (a, rnd.choice([0.0, rnd.uniform(-10, 10)]))
        # dtoa reduces the degrees before it rounds anything: the truth is the
        # angle's own, not that of its radians rounded to a double.
        t = exact(a) * mpmath.pi / 180
        emit("dtoa", [x], [mpmath.mpc(mpmath.cos(t), mpmath.sin(t))])
        t = exact(a)
        emit("rtoa", [x], [mpmath.mpc(mpmath.cos(t), mpmath.sin(t))])


# ---------------------------------------------------------------- elementary functions

def function_cases(kind):
    cases = [rand_unit_range(4.0) for _ in range(50)]
    cases += [rand_complex(-3, 1.3) for _ in range(40)]
    cases += [rand_complex(-300, -150) for _ in range(15)]  # tiny: f(z) ≈ z or 1
    if kind == "trig":
        for _ in range(30):  # near the zeros of sin and cos
            k = rnd.randint(-20, 20)
            base = k * math.pi / 2
            cases.append((base, signed(log_uniform(-20, 0))))
            cases.append((base + signed(log_uniform(-16, -8)), signed(log_uniform(-20, 0))))
        for _ in range(30):  # large imaginary parts
            cases.append((rnd.uniform(-10, 10), signed(rnd.uniform(20, 700))))
        cases += [(1.0, 800.0), (1.0, -800.0), (-2.0, 400.0)]
        cases += [(rnd.uniform(-1e6, 1e6), rnd.uniform(-1, 1)) for _ in range(15)]
    if kind == "hyp":
        for _ in range(30):
            k = rnd.randint(-20, 20)
            cases.append((signed(log_uniform(-20, 0)), k * math.pi / 2))
        for _ in range(30):
            cases.append((signed(rnd.uniform(20, 700)), rnd.uniform(-10, 10)))
        cases += [(800.0, 1.0), (-800.0, 1.0), (400.0, -2.0)]
    if kind == "arc":
        for _ in range(30):  # near the branch points ±1 (and ±i for atan)
            p = rnd.choice([(1.0, 0.0), (-1.0, 0.0), (0.0, 1.0), (0.0, -1.0)])
            d = rand_complex(-16, -4)
            cases.append((p[0] + d[0], p[1] + d[1]))
        for _ in range(20):  # on the cuts, both sides
            v = signed(1.0 + log_uniform(-12, 3))
            cases += with_zero_signs(re=v)
            cases += with_zero_signs(im=v)
        cases += [rand_complex(100, 300) for _ in range(20)]
        cases += [(rnd.uniform(-1, 1), 0.0) for _ in range(15)]
    if kind == "log":
        for _ in range(40):  # |z| ≈ 1: ln|z| cancels
            ang = rnd.uniform(-math.pi, math.pi)
            r = 1.0 + signed(log_uniform(-16, -6))
            cases.append((r * math.cos(ang), r * math.sin(ang)))
        for _ in range(20):
            cases += with_zero_signs(re=-log_uniform(-5, 5))
        cases += [rand_complex(250, 307) for _ in range(20)]
        cases += [rand_complex(-99, -90) for _ in range(10)]
        cases += [(10.0, 0.0), (-1.0, 0.0), (1e308, 1e308)]
    if kind == "exp":
        cases += [(rnd.uniform(-745, 709), rnd.uniform(-10, 10)) for _ in range(40)]
        cases += [(rnd.uniform(-5, 5), signed(log_uniform(3, 9))) for _ in range(20)]
    if kind == "sqrt":
        for _ in range(20):
            cases += with_zero_signs(re=-log_uniform(-300, 300))
        cases += [rand_complex(-320, -300) for _ in range(10)]
        cases += [rand_complex(300, 308) for _ in range(20)]
        cases += [(-4.0, 0.0), (0.0, 2.0)]
    return cases


def formula_atan(z):
    """atan z = (1/(2i))·ln((1 + iz)/(1 − iz)) with the principal logarithm."""
    return mpmath.log((1 + 1j * z) / (1 - 1j * z)) / 2j


def formula_asin(z):
    return -1j * mpmath.log(1j * z + mpmath.sqrt(1 - z * z))


def formula_acos(z):
    return -1j * mpmath.log(z + 1j * mpmath.sqrt(1 - z * z))


def principal(name, f, z):
    """f(z), and on the imaginary axis beyond ±i the value of the formula for
    atan, which is π/2 on both sides where mpmath takes −π/2 below −i."""
    if name == "atan" and z.real == 0 and abs(z.imag) > 1:
        return formula_atan(z)
    return f(z)


def check_cut_conventions():
    """mpmath's asin, acos and atan agree with the defining formulas on their
    cuts (atan through principal()), evaluated exactly."""
    for v in (2, -2, 1e6, -1e-6 - 1):
        for g, formula in ((mpmath.asin, formula_asin), (mpmath.acos, formula_acos)):
            z = mpmath.mpc(v, 0)
            assert abs(g(z) - formula(z)) < mpmath.mpf(2) ** -1900 * abs(formula(z))
        z = mpmath.mpc(0, v)
        assert abs(principal("atan", mpmath.atan, z) - formula_atan(z)) < mpmath.mpf(2) ** -1900
    assert principal("atan", mpmath.atan, mpmath.mpc(0, 2)).real > 0
    assert principal("atan", mpmath.atan, mpmath.mpc(0, -2)).real > 0


FUNCTIONS = [
    ("sin", "trig", mpmath.sin, False),
    ("cos", "trig", mpmath.cos, False),
    ("tan", "trig", mpmath.tan, False),
    ("sinh", "hyp", mpmath.sinh, False),
    ("cosh", "hyp", mpmath.cosh, False),
    ("tanh", "hyp", mpmath.tanh, False),
    ("asin", "arc", mpmath.asin, True),
    ("acos", "arc", mpmath.acos, True),
    ("atan", "arc", mpmath.atan, True),
    ("ln", "log", mpmath.log, True),
    ("log", "log", mpmath.log10, True),
    ("db", "log", lambda z: 20 * mpmath.log10(z), True),
    ("exp", "exp", mpmath.exp, False),
    ("sqrt", "sqrt", mpmath.sqrt, True),
]


def gen_functions():
    for name, kind, f, has_cuts in FUNCTIONS:
        guarded = name in ("ln", "log", "db")
        for x in function_cases(kind):
            if guarded and modulus(plain(x)) < THRESHOLD:
                continue
            if name == "atan" and x in ((0.0, 1.0), (0.0, -1.0)):
                continue
            emit(name, [x], [principal(name, f, plain(x))])


# ---------------------------------------------------------------- parts far apart

def far_apart(rng, small=(-320, -200), large=(100, 154)):
    """A value whose two parts differ by hundreds of orders of magnitude,
    the small part real or imaginary."""
    a = rng.choice([-1, 1]) * 10.0 ** rng.uniform(*small)
    b = rng.choice([-1, 1]) * 10.0 ** rng.uniform(*large)
    return (a, b) if rng.random() < 0.5 else (b, a)


def gen_far_apart():
    """Operands whose parts lie hundreds of orders of magnitude apart: a
    component made of the small parts is an ordinary double and must not be
    lost to a scale chosen for the large ones. Drawn from a generator of their
    own, so that the families above keep their operands."""
    rng = random.Random(20250114)
    squares = [(7.5460006723275101e-300, 9.3206064011613064e150)]
    squares += [far_apart(rng) for _ in range(40)]
    squares += [far_apart(rng, (-300, -150), (-10, 10)) for _ in range(20)]
    for x in squares:
        emit("sqr", [x], [plain(x) ** 2])
        emit("pow", [(2.0, 0.0), x], [plain(x) ** 2])
    products = []
    for _ in range(40):
        products.append((far_apart(rng), far_apart(rng, (-300, -200), (-160, -100))))
        products.append((far_apart(rng, (-300, -150), (-10, 10)), far_apart(rng, (-300, -150), (-10, 10))))
        products.append((far_apart(rng), (rng.uniform(-10, 10), rng.uniform(-10, 10))))
        # large parts whose product nears the top of the range
        products.append((far_apart(rng, (-320, -200), (151, 154)), far_apart(rng, (-320, -200), (150, 154))))
    emit_binary("*", products, lambda x, y, *_: y * x)
    quotients = [((0.0, -6.9190033863847641e24), (-1.5636938601046704e-119, -6.3206464747383452e245))]
    for _ in range(40):
        quotients.append((far_apart(rng, (-300, -200), (0, 50)), far_apart(rng, (-200, -100), (200, 300))))
        quotients.append((far_apart(rng, (-300, -150), (-10, 10)), far_apart(rng, (-300, -150), (-10, 10))))
        quotients.append(((rng.uniform(-10, 10), rng.uniform(-10, 10)), far_apart(rng)))
        quotients.append((far_apart(rng, (-300, -200), (-90, -60)), (rng.uniform(-10, 10), rng.uniform(-10, 10))))
    emit_binary("/", quotients, lambda x, y, *_: y / x, guard=lambda x, y: modulus(x))
    inverses = [far_apart(rng, (-320, -200), (-90, 300)) for _ in range(40)]
    for x in inverses:
        if modulus(plain(x)) >= THRESHOLD:
            emit("inv", [x], [1 / plain(x)])
    powers = []
    for _ in range(30):
        y = far_apart(rng, (-300, -150), (-5, 5))
        n = float(rng.choice([-3, -2, -1, 3, 4, 5, 64]))
        powers.append(((n, 0.0), y))
    for x, y in powers:
        emit("pow", [x, y], [plain(y) ** int(x[0])])
    # bases close to an axis: the power has a component of the order of the
    # base's small part, which the angle of the base alone cannot carry
    near_axis = []
    for _ in range(60):
        a = rng.choice([-1, 1]) * 10.0 ** rng.uniform(-2, 2)
        b = rng.choice([-1, 1]) * abs(a) * 10.0 ** rng.uniform(-320, -35)
        x = rng.choice([(rng.uniform(-60, 60), 0.0), (float(rng.randint(65, 150)), 0.0),
                        (float(-rng.randint(65, 150)), 0.0), (rng.uniform(-5, 5), rng.uniform(-5, 5))])
        y = (a, b) if rng.random() < 0.75 else (b, a)
        if y[0] == b and x[1] == 0.0:
            x = (float(round(x[0])), 0.0)  # an integer power of a value near the imaginary axis
        near_axis.append((x, y))
    for x, y in near_axis:
        w = plain(x) * mpmath.log(plain(y))
        if abs(w) > 700:
            continue
        emit("pow", [x, y], [mpmath.exp(w)])


# ---------------------------------------------------------------- zero parts and cuts

def gen_cut_values():
    """Operands on the branch cuts with a zero part of either sign: both give
    the value of the defining formula, which for asin and acos beyond +1 is
    the value from below the axis, and for atan beyond ±i is π/2."""
    def both_signs(re, im):
        return [(re, im), (re if re != 0.0 else -0.0, im if im != 0.0 else -0.0)]
    for v in (-4.0, -1.0, -1e-50, -1e250):
        for x in both_signs(v, 0.0):
            for name, kind, f, _ in FUNCTIONS:
                if name in ("sqrt", "ln", "log", "db"):
                    emit(name, [x], [principal(name, f, plain(x))])
    arcs = [(2.0, 0.0), (-2.0, 0.0), (-4.0, 0.0), (1.5, 0.0), (1e300, 0.0), (-1e-15 - 1.0, 0.0),
            (0.0, 2.0), (0.0, -2.0), (0.0, 1e300), (0.0, -1.0 - 2.0 ** -52)]
    for re, im in arcs:
        for x in both_signs(re, im):
            for name, kind, f, _ in FUNCTIONS:
                if kind == "arc":
                    emit(name, [x], [principal(name, f, plain(x))])
    # a negative real base to a real power: on the cut of the logarithm
    powers = [(0.5, 0.0), (1.5, 0.0), (-0.5, 0.0), (2.5, 0.0), (1.0 / 3.0, 0.0), (0.25, 0.0),
              (-7.5, 0.0), (1e-300, 0.0), (100.5, 0.0), (0.5, 1e-300)]
    for x in powers:
        for base in (-1.0, -4.0, -8.0, -0.3):
            for y in both_signs(base, 0.0):
                for xx in both_signs(*x):
                    w = plain(xx) * mpmath.log(plain(y))
                    emit("pow", [xx, y], [mpmath.exp(w)])
    # power factors beyond ±1 meet the cut of acos
    for v in (2.0, -2.0, 1.25, -1e5, 1e5):
        for x in both_signs(v, 0.0):
            for y in ((100.0, 0.0), (3.0, -4.0)):
                px, py = plain(x), plain(y)
                phi = mpmath.acos(px)
                emit("ptos", [x, y], [py * (1 + 1j * mpmath.tan(phi))])
                emit("stos", [x, y], [py * (px + 1j * mpmath.sin(phi))])


# ---------------------------------------------------------------- exact rational truths

def exact_pair(z):
    return Fraction(z[0]), Fraction(z[1])


def complex_of(re, im):
    return mpmath.mpc(mpmath.mpf(re.numerator) / re.denominator, mpmath.mpf(im.numerator) / im.denominator)


def gaussian_multiply(u, v):
    return u[0] * v[0] - u[1] * v[1], u[0] * v[1] + u[1] * v[0]


def gaussian_power(u, n):
    result = (Fraction(1), Fraction(0))
    for _ in range(abs(n)):
        result = gaussian_multiply(result, u)
    if n < 0:
        d = result[0] ** 2 + result[1] ** 2
        result = (result[0] / d, -result[1] / d)
    return result


def gen_parallel_parts():
    """|| where the parts lie far apart, the sum of the two operands loses one
    of them in its last place, or the operands nearly cancel: every part is an
    ordinary double, known here exactly."""
    rng = random.Random(20250301)
    cases = [((-3.3580856512809762e142, 1.0696546598211001e-35), (1.8578872904810988e42, -0.0))]
    for _ in range(40):
        cases.append((far_apart(rng, (-320, -100), (100, 154)),
                      (rng.choice([-1, 1]) * 10.0 ** rng.uniform(-60, 60), rng.choice([0.0, -0.0]))))
        cases.append((far_apart(rng, (-320, -200), (-10, 10)), far_apart(rng, (-320, -200), (-10, 10))))
        cases.append((far_apart(rng, (-300, -100), (0, 200)), far_apart(rng, (-300, -100), (0, 200))))
        x = far_apart(rng, (-300, -30), (-20, 20))
        e = 1 + rng.choice([-1, 1]) * rng.choice([1e-15, 1e-10, 1e-5])
        cases.append((x, (-x[0] * e, -x[1] * rng.choice([1.0, e]))))
    for x, y in cases:
        px, py = exact_pair(x), exact_pair(y)
        s = (px[0] + py[0], px[1] + py[1])
        norm = s[0] ** 2 + s[1] ** 2
        if norm < Fraction(1, 10 ** 200):
            continue
        p = gaussian_multiply(px, py)
        n = gaussian_multiply(p, (s[0], -s[1]))
        emit("||", [x, y], [complex_of(n[0] / norm, n[1] / norm)])


def gen_integer_powers():
    """Integer powers whose small parts a normwise method loses: bases close
    to an axis, with a subnormal part, or whose power nearly cancels in one
    part; and long powers of short bases. The truths are exact."""
    rng = random.Random(20250302)
    cases = [((-3.0, 0.0), (1e-100, 1e-300)), ((40.0, 0.0), (11.437037485092549, 1.4693512307318672e-320))]
    for _ in range(60):
        n = rng.randint(-64, 64)
        reach = 300.0 / max(abs(n), 1)
        a = rng.choice([-1, 1]) * 10.0 ** rng.uniform(-reach, reach)
        b = rng.choice([-1, 1]) * abs(a) * 10.0 ** rng.uniform(-330, 0)
        y = (a, b) if rng.random() < 0.6 else (b, a)
        cases.append(((float(n), 0.0), y))
    for _ in range(20):  # a subnormal part
        n = rng.randint(-64, 64)
        a = rng.choice([-1, 1]) * 10.0 ** rng.uniform(-2, 2)
        b = rng.choice([-1, 1]) * 10.0 ** rng.uniform(-323.5, -308)
        cases.append(((float(n), 0.0), (a, b) if rng.random() < 0.6 else (b, a)))
    for _ in range(40):  # n·θ close to a multiple of π/2: one part of the power nearly cancels
        n = rng.choice([-1, 1]) * rng.randint(3, 64)
        k = rng.randint(1, 4 * abs(n) - 1)
        theta = k * math.pi / (2 * abs(n))
        r = 10.0 ** rng.uniform(-3, 3) / 1.0
        cases.append(((float(n), 0.0), (r * math.cos(theta), r * math.sin(theta))))
    for _ in range(20):  # short bases, long powers
        n = rng.choice([-1, 1]) * rng.randint(65, 400)
        y = rng.choice([(1.0, 1.0), (3.0, 4.0), (1.0, -2.0), (5.0, 12.0), (0.5, 0.75), (-1.0, 3.0)])
        cases.append(((float(n), 0.0), y))
    for x, y in cases:
        n = int(x[0])
        py = exact_pair(y)
        if py == (0, 0):
            continue
        # |y|^n outside the double range: no power to check
        if abs(n) * abs(math.log10(math.hypot(*y))) > 305:
            continue
        p = gaussian_power(py, n)
        emit("pow", [x, y], [complex_of(*p)])


def integer_gaussian_power(y, n):
    """y^n for a pair of doubles and an integer n, exactly: the parts as
    integers times one power of two, powered by repeated squaring, and only
    the final division of a negative power done in mpmath."""
    fa, fb = Fraction(y[0]), Fraction(y[1])
    scale = max(fa.denominator, fb.denominator)  # a power of two
    a, b = int(fa * scale), int(fb * scale)
    re, im = 1, 0
    sa, sb = a, b
    m = abs(n)
    while m:
        if m & 1:
            re, im = re * sa - im * sb, re * sb + im * sa
        m >>= 1
        if m:
            sa, sb = sa * sa - sb * sb, 2 * sa * sb
    unit = mpmath.mpf(scale) ** abs(n)
    pr, pi = mpmath.mpf(re), mpmath.mpf(im)
    if n >= 0:
        return mpmath.mpc(pr / unit, pi / unit)
    d = pr * pr + pi * pi
    return mpmath.mpc(pr * unit / d, -pi * unit / d)


def gen_long_integer_powers():
    """Integer powers from 65 to 32768, whose exact integers would take
    tens of thousands of bits: ordinary bases with modulus near 1, bases
    close to an axis, on a diagonal (one part exactly 0 for an even power)
    or on the imaginary axis, powers whose angle lands close to a quarter
    turn, and short bases. The truths are exact."""
    rng = random.Random(20250612)
    cases = [((-10921.0, 0.0), (0.6, 0.8)), ((32768.0, 0.0), (0.6, 0.8)), ((-32768.0, 0.0), (0.6, 0.3))]
    for _ in range(30):
        n = rng.choice([-1, 1]) * rng.choice([rng.randint(65, 1000), rng.randint(1000, 32768)])
        r = 10.0 ** (rng.uniform(-290, 290) / abs(n))
        t = rng.uniform(-math.pi, math.pi)
        cases.append(((float(n), 0.0), (r * math.cos(t), r * math.sin(t))))
    for _ in range(15):  # close to an axis: the small part of the power from the small part of the base
        n = rng.choice([-1, 1]) * rng.randint(65, 32768)
        a = rng.choice([-1, 1]) * 10.0 ** (rng.uniform(-250, 250) / abs(n))
        b = rng.choice([-1, 1]) * abs(a) * 10.0 ** rng.uniform(-300, -3 - math.log10(abs(n)))
        cases.append(((float(n), 0.0), (a, b) if rng.random() < 0.6 else (b, a)))
    for _ in range(10):  # a diagonal or the imaginary axis: parts exactly 0 or equal
        n = rng.choice([-1, 1]) * rng.randint(65, 32768)
        a = 10.0 ** (rng.uniform(-250, 250) / abs(n))
        y = rng.choice([(a, a), (a, -a), (-a, a), (0.0, a), (0.0, -a)])
        cases.append(((float(n), 0.0), y))
    for _ in range(10):  # n·θ close to a multiple of π/2: one part nearly cancels
        n = rng.choice([-1, 1]) * rng.randint(65, 32768)
        k = rng.randint(1, 4 * abs(n) - 1)
        theta = k * math.pi / (2 * abs(n))
        r = 10.0 ** (rng.uniform(-250, 250) / abs(n))
        cases.append(((float(n), 0.0), (r * math.cos(theta), r * math.sin(theta))))
    for _ in range(8):  # short bases: (7 + 5i)^n / |7 + 5i|^n stays in range
        n = rng.choice([-1, 1]) * rng.randint(65, 300)
        y = rng.choice([(7.0, 5.0), (3.0, 4.0), (1.0, -2.0), (5.0, 12.0), (0.5, 0.75), (-1.0, 3.0)])
        cases.append(((float(n), 0.0), y))
    for x, y in cases:
        emit("pow", [x, y], [integer_gaussian_power(y, int(x[0]))])


def main():
    check_cut_conventions()
    gen_add_subtract()
    gen_multiply()
    gen_square()
    gen_divide()
    gen_inverse()
    gen_parallel()
    gen_power()
    gen_star_delta()
    gen_power_factor()
    gen_phasors()
    gen_functions()
    gen_far_apart()
    gen_cut_values()
    gen_parallel_parts()
    gen_integer_powers()
    gen_long_integer_powers()
    print("# Generated by gen_math_reference.py; see there for the format.")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
