"""What the hand-run benchmarks in this folder share: a private Xvfb, a settings store that a
first run has filled, fonts generated at run time under a private fontconfig configuration,
starting a probe program and reading the moments it reports, and summaries of the figures.

A probe (bench/startup/*.cpp) prints one "phase <name> <nanoseconds on the monotonic clock>"
line per moment, "memory rss <kilobytes>" and "memory cpu <microseconds>" lines; `run` gives
them as ms after the launch, as MB and as ms of processor time."""
import contextlib
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SOURCE_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def make_fonts(folder, count):
    """`count` renamed copies of one small outline font (bitmap-only files are refused by
    Debian's fontconfig)."""
    import logging
    from fontTools import subset
    from fontTools.ttLib import TTFont

    logging.getLogger("fontTools").setLevel(logging.ERROR)

    options = subset.Options()
    options.name_IDs = ["*"]
    font = TTFont(SOURCE_FONT)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=range(0x20, 0x7F))
    subsetter.subset(font)
    names = font["name"]
    for i in range(count):
        family = "Quorvil Bench %04d" % i
        for record in names.names:
            if record.nameID in (1, 16):
                record.string = family
            elif record.nameID in (4, 18):
                record.string = family + " Book"
            elif record.nameID == 6:
                record.string = "QuorvilBench%04d-Book" % i
            elif record.nameID == 3:
                record.string = "Quorvil Bench %04d unique" % i
        font.save(os.path.join(folder, "bench%04d.ttf" % i))


def fontconfig_file(work, extra):
    """A configuration with `extra` generated fonts beside the system's, which names its own
    cache before the system's configuration, so that the cache of the generated fonts is written
    here, not into the system's cache folder. Gives the file, the families and the font files."""
    fonts = os.path.join(work, "fonts-%d" % extra)
    os.makedirs(fonts, exist_ok=True)
    if extra:
        make_fonts(fonts, extra)
    conf = os.path.join(work, "fonts-%d.conf" % extra)
    with open(conf, "w") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
                '  <cachedir>%s</cachedir>\n  <include ignore_missing="no">/etc/fonts/fonts.conf</include>\n'
                '  <dir>%s</dir>\n</fontconfig>\n' % (os.path.join(work, "cache"), fonts))
    env = dict(os.environ, FONTCONFIG_FILE=conf)
    subprocess.run(["fc-cache"], env=env, check=True)
    families = subprocess.run(["fc-list", ":", "family"], env=env, check=True, capture_output=True, text=True)
    files = subprocess.run(["fc-list", ":", "file"], env=env, check=True, capture_output=True, text=True)
    return conf, len(set(families.stdout.splitlines())), len(files.stdout.splitlines())


def run(command, env):
    """The phases of one start of a probe, in ms after its launch, and its memory in MB."""
    launched = time.monotonic_ns()
    out = subprocess.run(command, env=env, capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        sys.exit("%s did not start and end as expected: %s" % (" ".join(command), out.stderr[-500:]))
    phases = {}
    for line in out.stdout.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[0] == "phase":
            phases[parts[1]] = (int(parts[2]) - launched) / 1e6
        elif len(parts) == 3 and parts[0] == "memory":
            # the last one: after all the probe did
            phases[parts[1]] = int(parts[2]) / (1024 if parts[1] == "rss" else 1000)
    return phases


def wait_for_window(env, title, tries=300):
    for _ in range(tries):
        if subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], env=env,
                          capture_output=True).returncode == 0:
            return True
        time.sleep(0.1)
    return False


def seed_store(program, env):
    """A first run on an empty store, its question answered Yes: the measured starts start on
    the store a first run leaves."""
    app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not wait_for_window(env, "Init Information"):
        sys.exit("the first run asked nothing")
    subprocess.run(["xdotool", "key", "Return"], env=env)
    if not wait_for_window(env, "Quorvil Version"):
        sys.exit("the first run showed no main window")
    app.kill()
    app.wait()


@contextlib.contextmanager
def private_display(prefix):
    """A private work folder and an Xvfb at 1280x1024 that picks a free display itself; gives
    the work folder and the environment the probes run in (its settings store not yet seeded)."""
    work = tempfile.mkdtemp(prefix=prefix)
    os.chmod(work, 0o700)
    display_file = os.path.join(work, "display")
    with open(display_file, "w") as d:
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(d.fileno()), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp"], pass_fds=[d.fileno()],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while not open(display_file).read().strip():
            time.sleep(0.05)
        env = dict(os.environ, DISPLAY=":" + open(display_file).read().strip(), QT_QPA_PLATFORM="xcb",
                   XDG_RUNTIME_DIR=work, XDG_CONFIG_HOME=os.path.join(work, "config"))
        env.pop("WAYLAND_DISPLAY", None)
        while subprocess.run(["xdotool", "getdisplaygeometry"], env=env, capture_output=True).returncode:
            time.sleep(0.05)
        yield work, env
    finally:
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


def program_of(build, *path):
    """A program of a build, which must exist."""
    program = os.path.join(os.path.abspath(build), *path)
    if not os.access(program, os.X_OK):
        sys.exit("%s is missing: build with -DQUORVIL_BENCH=ON" % program)
    return program


def load_average():
    return " ".join(open("/proc/loadavg").read().split(" ", 3)[:3])


def summary(values, unit="ms"):
    return "%7.1f %s (%.1f to %.1f)" % (statistics.median(values), unit, min(values), max(values))


def compared(values, base, unit="ms"):
    """A figure against the one it is paired with, round by round."""
    paired = [v / b for v, b in zip(values, base)]
    return "%s   ratio of medians %.2f, paired ratios %.2f (%.2f to %.2f)" % (
        summary(values, unit), statistics.median(values) / statistics.median(base),
        statistics.median(paired), min(paired), max(paired))
