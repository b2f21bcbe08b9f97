// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// Times what a user waits for on an X server: from a program's start, or from a key press sent
// through XTest, to the X Damage event of the window that answers. Nothing is started between the
// input and the event it waits for, so the figures are the program's own. The program is driven
// by its keys alone, as the system tests drive it (tests/system/run-program): the probe knows
// nothing of where its controls lie or what its lists hold.
//
//   x_probe startup ROUNDS PROGRAM...   each program started once per round, in turn (the order
//                                       reversed every other round); per start prints
//                                       "startup INDEX PAINT_MS EXIT_MS OUTPUT": fork to the first
//                                       damage of a mapped top-level, that damage to the exit, and
//                                       the first word the program wrote to its standard output
//   x_probe idle PROGRAM [ARG...]       prints "idle PEAK_KIB RESIDENT_KIB" once the program has
//                                       painted and then used no processor time for a while
//   x_probe interact ROUNDS PROGRAM...  per round and program, a fresh start driven by keys;
//                                       prints "interact INDEX WHAT first|later MS ROUND
//                                       CPU_MS", the last the processor time the program's main
//                                       thread used meanwhile, which a busy machine disturbs less;
//                                       KALMENAR_TABS_TO_RESULT gives the Tabs from the first
//                                       field to "Wynik" (tests/system/key-driver)
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { MaxWindows = 256 };

struct Tracked {
    Window window;
    Damage damage;
    int mapped;
};

static Display* display;
static int damageEvent;
static struct Tracked tracked[MaxWindows];
static int trackedCount;
static int currentRound;
static pid_t currentProgram;
static double cpuAtInput; // the program's processor time when the last timed input went out

static void fail(const char* what) {
    fprintf(stderr, "x_probe: %s\n", what);
    exit(1);
}

// A window or damage that went with its program is no fault of the probe.
static int ignore_error(Display* server, XErrorEvent* error) {
    (void)server;
    (void)error;
    return 0;
}

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static struct Tracked* find(Window window) {
    for (int i = 0; i < trackedCount; ++i) {
        if (tracked[i].window == window)
            return &tracked[i];
    }
    return NULL;
}

static void forget_all(void) {
    for (int i = 0; i < trackedCount; ++i)
        XDamageDestroy(display, tracked[i].damage);
    trackedCount = 0;
    XSync(display, False);
}

// Keeps the table of top-level windows; returns the window whose damage this event reports, if
// it is mapped.
static Window handle(XEvent* event) {
    if (event->type == CreateNotify && event->xcreatewindow.parent == DefaultRootWindow(display)) {
        if (trackedCount == MaxWindows)
            fail("too many windows");
        // Made at once, before the client can draw: the first drawing is then reported.
        tracked[trackedCount++] = (struct Tracked){
            event->xcreatewindow.window,
            XDamageCreate(display, event->xcreatewindow.window, XDamageReportNonEmpty), 0};
    } else if (event->type == MapNotify || event->type == UnmapNotify) {
        struct Tracked* window = find(event->xmap.window);
        if (window)
            window->mapped = event->type == MapNotify;
    } else if (event->type == DestroyNotify) {
        struct Tracked* window = find(event->xdestroywindow.window);
        if (window)
            *window = tracked[--trackedCount];
    } else if (event->type == damageEvent + XDamageNotify) {
        const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)event;
        XDamageSubtract(display, damage->damage, None, None);
        struct Tracked* window = find(damage->drawable);
        if (window && window->mapped)
            return window->window;
    }
    return None;
}

// Waits up to `timeout_ms` for the next event; false if none came.
static int next_event(XEvent* event, double timeout_ms) {
    const double deadline = now_ms() + timeout_ms;
    while (!XPending(display)) {
        const double left = deadline - now_ms();
        if (left <= 0)
            return 0;
        struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
        if (poll(&fd, 1, (int)left + 1) < 0 && errno != EINTR)
            fail("poll");
    }
    XNextEvent(display, event);
    return 1;
}

enum { PaintTimeoutMs = 10000 };

// The first damage of a mapped top-level that `accept` takes, and when it came; None after
// `timeout_ms`.
static Window wait_damage_for(double timeout_ms, int (*accept)(Window, Window), Window context,
                              double* at) {
    const double deadline = now_ms() + timeout_ms;
    XEvent event;
    while (next_event(&event, deadline - now_ms())) {
        const Window damaged = handle(&event);
        if (damaged != None && accept(damaged, context)) {
            *at = now_ms();
            return damaged;
        }
    }
    return None;
}

static Window wait_damage(int (*accept)(Window, Window), Window context, double* at) {
    return wait_damage_for(PaintTimeoutMs, accept, context, at);
}

static int any_window(Window window, Window context) {
    (void)window;
    (void)context;
    return 1;
}

static int same_window(Window window, Window context) {
    return window == context;
}

// Another window than the main one: a window shown for the first time.
static int new_window(Window window, Window main) {
    return window != main && find(window) && find(window)->mapped;
}

// Handles what arrives for `ms`, so that one step's drawing is over before the next step.
static void settle(double ms) {
    const double deadline = now_ms() + ms;
    XEvent event;
    while (next_event(&event, deadline - now_ms()))
        handle(&event);
}

// Until the server sends key presses to `window`: keys sent earlier go where the focus was.
static void wait_focus(Window window) {
    for (int step = 0; step < 2000; ++step) {
        Window focus = None;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        if (focus == window)
            return;
        settle(5);
    }
    fail("the window never took the focus");
}

static pid_t start(char* const argv[], int* output) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        fail("pipe");
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork");
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execv(argv[0], argv);
        _exit(127);
    }
    close(pipeEnds[1]);
    *output = pipeEnds[0];
    return pid;
}

static void stop(pid_t pid, int output) {
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    close(output);
    forget_all();
}

// The processor time the process has used, in clock ticks.
static long cpu_ticks(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE* file = fopen(path, "r");
    if (!file)
        return -1;
    char line[1024];
    const size_t length = fread(line, 1, sizeof line - 1, file);
    fclose(file);
    line[length] = '\0';
    const char* fields = strrchr(line, ')'); // the name may hold spaces
    long user = 0;
    long system = 0;
    if (!fields || sscanf(fields + 2, "%*c %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %ld %ld", &user,
                          &system) != 2)
        return -1;
    return user + system;
}

// Until the process has used no processor time for three tenths of a second (at most 10 s).
static void wait_idle(pid_t pid) {
    long last = cpu_ticks(pid);
    int quiet = 0;
    for (int step = 0; step < 100 && quiet < 3; ++step) {
        settle(100);
        const long ticks = cpu_ticks(pid);
        quiet = ticks == last ? quiet + 1 : 0;
        last = ticks;
    }
}

// The processor time the process's main thread has used, in milliseconds (the scheduler's own
// count, in nanoseconds).
static double thread_cpu_ms(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/schedstat", (int)pid);
    FILE* file = fopen(path, "r");
    if (!file)
        return -1;
    unsigned long long ns = 0;
    const int read = fscanf(file, "%llu", &ns);
    fclose(file);
    return read == 1 ? ns / 1e6 : -1;
}

static long status_kib(pid_t pid, const char* field) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* file = fopen(path, "r");
    if (!file)
        return -1;
    char line[256];
    long value = -1;
    const size_t fieldLength = strlen(field);
    while (fgets(line, sizeof line, file)) {
        if (strncmp(line, field, fieldLength) == 0 && line[fieldLength] == ':')
            value = strtol(line + fieldLength + 1, NULL, 10);
    }
    fclose(file);
    return value;
}

static void press_keys(const KeySym* keys, int count) {
    for (int i = 0; i < count; ++i)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, keys[i]), True, CurrentTime);
    for (int i = count - 1; i >= 0; --i)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, keys[i]), False, CurrentTime);
}

// Presses `keys` (held together, released in reverse order); returns when they went out.
static double send_keys(const KeySym* keys, int count) {
    // The modifiers first, so that the time starts with the key that acts.
    for (int i = 0; i < count - 1; ++i)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, keys[i]), True, CurrentTime);
    XSync(display, False);
    cpuAtInput = thread_cpu_ms(currentProgram);
    const double sent = now_ms();
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keys[count - 1]), True, CurrentTime);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keys[count - 1]), False, CurrentTime);
    for (int i = count - 2; i >= 0; --i)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, keys[i]), False, CurrentTime);
    XFlush(display);
    return sent;
}

static void report(int index, const char* what, int first, double ms, double cpuMs) {
    printf("interact %d %s %s %.3f %d %.3f\n", index, what, first ? "first" : "later", ms,
           currentRound, cpuMs);
    fflush(stdout);
}

// One timed step: the input, then the first damage of the window that answers it.
static Window timed(int index, const char* what, int first, double sent,
                    int (*accept)(Window, Window), Window context) {
    double painted = 0;
    const Window window = wait_damage(accept, context, &painted);
    if (window == None)
        fail(what);
    report(index, what, first, painted - sent, thread_cpu_ms(currentProgram) - cpuAtInput);
    settle(60);
    return window;
}

// A key that changes nothing paints nothing: after this long without a paint, none is coming.
enum { NoPaintMs = 1000 };

// One timed step whose input may change nothing: false, and nothing reported, if `window` did not
// paint.
static int timed_if_painted(int index, const char* what, int first, double sent, Window window) {
    double painted = 0;
    if (wait_damage_for(NoPaintMs, same_window, window, &painted) == None)
        return 0;
    report(index, what, first, painted - sent, thread_cpu_ms(currentProgram) - cpuAtInput);
    settle(60);
    return 1;
}

enum { LaterShows = 3 };

// What a user does in the program: the information browser, a result and every topic.
// The Tabs that take the focus from the first field to "Wynik", which has no key of its own.
static int tabsToResult = 0;

static void interact(int index, char* program) {
    char* argv[] = {program, NULL};
    int output = -1;
    const pid_t pid = start(argv, &output);
    currentProgram = pid;
    double painted = 0;
    const Window main = wait_damage(any_window, None, &painted);
    if (main == None)
        fail("the program showed no window");
    wait_idle(pid);
    wait_focus(main);

    const KeySym altI[] = {XK_Alt_L, XK_i};
    const KeySym altZ[] = {XK_Alt_L, XK_z};
    const KeySym enter[] = {XK_Return};
    const KeySym tab[] = {XK_Tab};
    const KeySym space[] = {XK_space};
    const KeySym down[] = {XK_Down};
    const KeySym up[] = {XK_Up};

    const Window browser = timed(index, "Alt+I", 1, send_keys(altI, 2), new_window, main);
    for (int i = 0; i < LaterShows; ++i) {
        wait_focus(browser);
        press_keys(altZ, 2);
        wait_focus(main);
        timed(index, "Alt+I", 0, send_keys(altI, 2), same_window, browser);
    }
    wait_focus(browser);
    press_keys(altZ, 2);
    wait_focus(main);

    // Space presses "Wynik" once the Tabs have reached it. Back from the result dialog the focus
    // is on it again.
    for (int i = 0; i < tabsToResult; ++i)
        press_keys(tab, 1);
    settle(60);
    const Window result = timed(index, "Wynik", 1, send_keys(space, 1), new_window, main);
    for (int i = 0; i < LaterShows; ++i) {
        wait_focus(result);
        press_keys(enter, 1);
        wait_focus(main);
        timed(index, "Wynik", 0, send_keys(space, 1), same_window, result);
    }
    wait_focus(result);
    press_keys(enter, 1);
    wait_focus(main);

    // From "Zamknij" into the list, then to its end and back to its top: on the way down each
    // pane is shown for the first time (but for an entry whose pane an earlier entry shares),
    // on the way up each has been shown before. The list's last entry is where a Down changes
    // nothing and so paints nothing: the probe learns the list's length by that.
    press_keys(altI, 2);
    wait_focus(browser);
    settle(60);
    press_keys(tab, 1);
    double focused = 0;
    if (wait_damage(same_window, browser, &focused) == None)
        fail("Tab");
    settle(60);
    int entries = 0;
    while (timed_if_painted(index, "topic", 1, send_keys(down, 1), browser))
        ++entries;
    if (entries < 2)
        fail("the list showed fewer than two entries");
    for (int entry = entries - 1; entry > 0; --entry)
        timed(index, "topic", 0, send_keys(up, 1), same_window, browser);
    stop(pid, output);
}

static void startup(int index, char* program) {
    char* argv[] = {program, NULL};
    // A start that shows nothing in time (a rare hang of a platform service) is made again.
    for (int attempt = 1;; ++attempt) {
        int output = -1;
        const double started = now_ms();
        const pid_t pid = start(argv, &output);
        double painted = 0;
        if (wait_damage(any_window, None, &painted) == None) {
            stop(pid, output);
            if (attempt == 3)
                fail("the program showed no window");
            fprintf(stderr, "x_probe: %s showed no window; started again\n", program);
            continue;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        const double ended = now_ms();
        char word[64] = "-";
        FILE* text = fdopen(output, "r");
        if (!text || fscanf(text, "%63s", word) != 1)
            strcpy(word, "-");
        if (text)
            fclose(text);
        forget_all();
        printf("startup %d %.3f %.3f %s\n", index, painted - started, ended - painted, word);
        fflush(stdout);
        return;
    }
}

static void idle(char* argv[]) {
    int output = -1;
    const pid_t pid = start(argv, &output);
    double painted = 0;
    if (wait_damage(any_window, None, &painted) == None)
        fail("the program showed no window");
    wait_idle(pid);
    printf("idle %ld %ld\n", status_kib(pid, "VmHWM"), status_kib(pid, "VmRSS"));
    fflush(stdout);
    stop(pid, output);
}

int main(int argc, char* argv[]) {
    if (argc < 3)
        fail("usage: x_probe startup|interact ROUNDS PROGRAM... | x_probe idle PROGRAM [ARG...]");
    display = XOpenDisplay(NULL);
    if (!display)
        fail("cannot open the display");
    XSetErrorHandler(ignore_error);
    int damageError = 0;
    int major = 0;
    int minor = 0;
    int testEvent = 0;
    int testError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError))
        fail("the server has no DAMAGE extension");
    if (!XTestQueryExtension(display, &testEvent, &testError, &major, &minor))
        fail("the server has no XTEST extension");
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    if (strcmp(argv[1], "idle") == 0) {
        idle(argv + 2);
        return 0;
    }
    const int rounds = atoi(argv[2]);
    const int programs = argc - 3;
    if (rounds < 1 || programs < 1)
        fail("need a number of rounds and a program");
    void (*run)(int, char*) = NULL;
    if (strcmp(argv[1], "startup") == 0)
        run = startup;
    else if (strcmp(argv[1], "interact") == 0) {
        const char* tabs = getenv("KALMENAR_TABS_TO_RESULT");
        tabsToResult = tabs ? atoi(tabs) : 0;
        if (tabsToResult < 1)
            fail("KALMENAR_TABS_TO_RESULT gives no Tabs to \"Wynik\"");
        run = interact;
    } else
        fail("unknown mode");
    for (int round = 0; round < rounds; ++round) {
        currentRound = round;
        for (int i = 0; i < programs; ++i) {
            // Every other round the other way round, so that no program always goes first.
            const int index = round % 2 ? programs - 1 - i : i;
            run(index, argv[3 + index]);
        }
    }
    return 0;
}
