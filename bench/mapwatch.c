// SPDX-License-Identifier: GPL-3.0-or-later
/* mapwatch: starts a program and prints, in seconds, how long it took until its first
 * top-level window was mapped on the X server (a MapNotify on the root window), then ends
 * the program.  Usage: mapwatch <timeout-seconds> <program> [args...] */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: mapwatch <timeout-seconds> <program> [args...]\n");
        return 2;
    }
    const double timeout = atof(argv[1]);
    Display *dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "mapwatch: cannot open display\n");
        return 2;
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    int rc = 1;
    const int fd = ConnectionNumber(dpy);
    while (now() - start < timeout) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && ev.xmap.event == DefaultRootWindow(dpy)
                    && !ev.xmap.override_redirect) {
                printf("%.6f\n", now() - start);
                rc = 0;
                goto done;
            }
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        struct timeval tv = { 0, 20000 };
        select(fd + 1, &fds, NULL, NULL, &tv);
        if (waitpid(child, NULL, WNOHANG) == child) {
            fprintf(stderr, "mapwatch: the program ended without a window\n");
            return 1;
        }
    }
    fprintf(stderr, "mapwatch: no window within %g s\n", timeout);
done:
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    XCloseDisplay(dpy);
    return rc;
}
