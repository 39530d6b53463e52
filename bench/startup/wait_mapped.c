// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

/*
 * Starts a program and tells how long it took until its window was on the
 * screen, and how much memory the process had used at most by then.
 *
 *   wait_mapped [-n NAME] [-s SETTLE_MS] [-t TIMEOUT_MS] PROGRAM [ARG...]
 *
 * Prints one line:  startup_ms=41.3 vmhwm_kb=52344
 *
 * The clock starts just before the fork and stops when the X server reports
 * that a top-level window of the child was mapped. "Of the child" means:
 *   - its _NET_WM_PID is the child's process id (every Qt window sets it
 *     before it is mapped; windows of other clients on the same display are
 *     thus never taken), and
 *   - its _NET_WM_NAME (or WM_NAME) is NAME, "Зимрол" unless -n says
 *     otherwise, so that a helper window the toolkit might map first would
 *     not stop the clock either.
 * A window without _NET_WM_PID is judged by its name alone.
 *
 * Top-level means a child of the root window. SubstructureNotify on the root
 * reports its creation and mapping when no window manager runs. A window
 * manager that reparents would map its frame instead, so every new child of
 * the root is also watched itself (StructureNotify), which reports the
 * client window's own mapping wherever it ends up.
 *
 * After the map, the window must be viewable (map_state IsViewable). Then,
 * SETTLE_MS later (300 unless -s says otherwise), so that the first frame has
 * been painted, VmHWM is read from /proc/PID/status; the child is then
 * ended and reaped.
 */

#define _POSIX_C_SOURCE 200809L

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static volatile sig_atomic_t child_pid = 0;

static double now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (double)ts.tv_sec * 1000.0 + (double)ts.tv_nsec / 1.0e6;
}

/* A window may vanish between its event and our questions about it. */
static int ignore_x_error(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;
}

/* Ending this helper ends the program it started, so none outlives it. */
static void on_signal(int sig) {
  if (child_pid > 0) kill((pid_t)child_pid, SIGKILL);
  signal(sig, SIG_DFL);
  raise(sig);
}

static void end_child(pid_t pid) {
  int status;
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, &status, WNOHANG) == pid) return;
    struct timespec pause = {0, 10 * 1000 * 1000};
    nanosleep(&pause, NULL);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
}

static long window_pid(Display* display, Window window, Atom net_wm_pid) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = NULL;
  long pid = -1;
  if (XGetWindowProperty(display, window, net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data != NULL && type == XA_CARDINAL && format == 32 && count == 1) {
    pid = (long)*(unsigned long*)data; /* Xlib hands 32-bit items as longs */
  }
  if (data != NULL) XFree(data);
  return pid;
}

/* Whether the window's title is NAME, read as _NET_WM_NAME, else WM_NAME. */
static int window_named(Display* display, Window window, Atom net_wm_name, Atom utf8, const char* name) {
  const Atom properties[2] = {net_wm_name, XA_WM_NAME};
  const Atom types[2] = {utf8, AnyPropertyType};
  for (int i = 0; i < 2; ++i) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    int same = -1;
    if (XGetWindowProperty(display, window, properties[i], 0, 1024, False, types[i], &type, &format, &count, &after,
                           &data) == Success &&
        data != NULL && format == 8) {
      same = count == strlen(name) && memcmp(data, name, count) == 0;
    }
    if (data != NULL) XFree(data);
    if (same >= 0) return same;
  }
  return 0;
}

static void usage(void) {
  fputs("usage: wait_mapped [-n NAME] [-s SETTLE_MS] [-t TIMEOUT_MS] PROGRAM [ARG...]\n", stderr);
  exit(2);
}

int main(int argc, char* argv[]) {
  const char* name = "\xd0\x97\xd0\xb8\xd0\xbc\xd1\x80\xd0\xbe\xd0\xbb"; /* Зимрол in UTF-8 */
  long settle_ms = 300;
  long timeout_ms = 20000;
  int opt;
  while ((opt = getopt(argc, argv, "+n:s:t:")) != -1) {
    switch (opt) {
      case 'n': name = optarg; break;
      case 's': settle_ms = strtol(optarg, NULL, 10); break;
      case 't': timeout_ms = strtol(optarg, NULL, 10); break;
      default: usage();
    }
  }
  if (optind >= argc) usage();

  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fputs("wait_mapped: cannot open the display\n", stderr);
    return 1;
  }
  /* The program must not inherit our connection to the server. */
  fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
  XSetErrorHandler(ignore_x_error);
  const Window root = DefaultRootWindow(display);
  const Atom net_wm_pid = XInternAtom(display, "_NET_WM_PID", False);
  const Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False); /* the selection is in force before the program runs */

  signal(SIGINT, on_signal);
  signal(SIGTERM, on_signal);
  signal(SIGHUP, on_signal);

  const double start = now_ms();
  const pid_t pid = fork();
  if (pid < 0) {
    perror("wait_mapped: fork");
    return 1;
  }
  if (pid == 0) {
    execvp(argv[optind], argv + optind);
    fprintf(stderr, "wait_mapped: cannot run %s: %s\n", argv[optind], strerror(errno));
    _exit(127);
  }
  child_pid = pid;

  double mapped_at = -1.0;
  Window mapped = None;
  while (mapped == None) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
        XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
        continue;
      }
      if (event.type != MapNotify) continue;
      const double at = now_ms();
      const Window window = event.xmap.window;
      const long owner = window_pid(display, window, net_wm_pid);
      if (owner >= 0 && owner != (long)pid) continue;
      if (!window_named(display, window, net_wm_name, utf8, name)) continue;
      mapped = window;
      mapped_at = at;
      break;
    }
    if (mapped != None) break;

    int status;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      child_pid = 0;
      fprintf(stderr, "wait_mapped: %s ended before its window was mapped\n", argv[optind]);
      return 1;
    }
    if (now_ms() - start > (double)timeout_ms) {
      fprintf(stderr, "wait_mapped: no window named %s mapped within %ld ms\n", name, timeout_ms);
      end_child(pid);
      return 1;
    }
    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 20); /* wakes now and then to notice a dead child */
  }

  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, mapped, &attributes) || attributes.map_state != IsViewable) {
    fputs("wait_mapped: the window was mapped but is not viewable\n", stderr);
    end_child(pid);
    return 1;
  }

  struct timespec settle = {settle_ms / 1000, (settle_ms % 1000) * 1000 * 1000};
  while (nanosleep(&settle, &settle) != 0 && errno == EINTR) {
  }

  char path[64];
  snprintf(path, sizeof path, "/proc/%ld/status", (long)pid);
  long hwm_kb = -1;
  FILE* status_file = fopen(path, "r");
  if (status_file != NULL) {
    char line[256];
    while (fgets(line, sizeof line, status_file) != NULL) {
      if (strncmp(line, "VmHWM:", 6) == 0) {
        hwm_kb = strtol(line + 6, NULL, 10);
        break;
      }
    }
    fclose(status_file);
  }
  end_child(pid);
  child_pid = 0;
  XCloseDisplay(display);
  if (hwm_kb < 0) {
    fputs("wait_mapped: could not read VmHWM\n", stderr);
    return 1;
  }
  printf("startup_ms=%.1f vmhwm_kb=%ld\n", mapped_at - start, hwm_kb);
  return 0;
}
