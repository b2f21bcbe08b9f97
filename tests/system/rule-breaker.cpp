// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// A program that connects to the X server as ours does, then breaks one rule trace-program keeps:
// the rule's check passes only if trace-program rejects it.
//
//   rule-breaker RULE [PATH]
//
// RULE is "none" (breaks nothing), a way of writing, of starting a process or of talking to
// someone; PATH is the file or socket it needs. "receive PATH" is no breaker but the datagram's
// receiver, run untraced.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

[[noreturn]] static void fail(const char* what) {
    fprintf(stderr, "rule-breaker: %s: %s\n", what, strerror(errno));
    exit(2);
}

static sockaddr_un address(const char* path) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    if (strlen(path) >= sizeof a.sun_path) {
        errno = ENAMETOOLONG;
        fail(path);
    }
    strcpy(a.sun_path, path);
    return a;
}

// The X server's socket of $DISPLAY (":N" or ":N.S"), as the program's own connection.
static void connectToDisplay() {
    const char* display = getenv("DISPLAY");
    char path[64];
    if (display == nullptr || display[0] != ':')
        fail("DISPLAY");
    snprintf(path, sizeof path, "/tmp/.X11-unix/X%d", atoi(display + 1));
    const sockaddr_un a = address(path);
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0 || connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0)
        fail(path);
}

static void writeFile(const char* path) {
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        fail(path);
    close(fd);
}

[[noreturn]] static void receive(const char* path) {
    const sockaddr_un a = address(path);
    const int s = socket(AF_UNIX, SOCK_DGRAM, 0);
    if (s < 0 || bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0)
        fail(path);
    char byte;
    for (;;)
        recv(s, &byte, 1, 0);
}

int main(int argc, char** argv) {
    if (argc < 2 || (argc < 3 && strcmp(argv[1], "none") != 0 && strcmp(argv[1], "inet") != 0)) {
        fputs("usage: rule-breaker RULE [PATH]\n", stderr);
        return 2;
    }
    const char* rule = argv[1];
    const char* path = argv[2];
    if (strcmp(rule, "receive") == 0)
        receive(path);

    connectToDisplay();
    if (strcmp(rule, "none") == 0)
        return 0;
    // A path such as "$HOME/.cache/fontconfig/../../escaped", allowed as it is written.
    if (strcmp(rule, "write") == 0) {
        writeFile(path);
    } else if (strcmp(rule, "mkdir") == 0) {
        if (mkdir(path, 0700) != 0)
            fail(path);
    } else if (strcmp(rule, "rename") == 0) {
        char renamed[4096];
        snprintf(renamed, sizeof renamed, "%s.renamed", path);
        if (rename(path, renamed) != 0)
            fail(path);
    } else if (strcmp(rule, "child-write") == 0) {
        const pid_t child = fork();
        if (child < 0)
            fail("fork");
        if (child == 0) {
            writeFile(path);
            _exit(0);
        }
        waitpid(child, nullptr, 0);
    } else if (strcmp(rule, "exec") == 0) {
        execl(path, path, nullptr);
        fail(path);
    } else if (strcmp(rule, "left-running") == 0) {
        // A child in a session of its own, as a daemon is, that stays after the program.
        const pid_t child = fork();
        if (child < 0)
            fail("fork");
        if (child == 0) {
            setsid();
            execl(path, path, "600", nullptr);
            _exit(1);
        }
    } else if (strcmp(rule, "datagram") == 0) {
        const sockaddr_un a = address(path);
        const int s = socket(AF_UNIX, SOCK_DGRAM, 0);
        if (s < 0 || sendto(s, "x", 1, 0, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 1)
            fail(path);
    } else if (strcmp(rule, "inet") == 0) {
        if (socket(AF_INET, SOCK_STREAM, 0) < 0)
            fail("socket");
    } else {
        fprintf(stderr, "rule-breaker: no rule \"%s\"\n", rule);
        return 2;
    }
    return 0;
}
