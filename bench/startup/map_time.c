/* map_time: starts a program and prints, in milliseconds, the time from its
 * start until the X server maps its first top-level window (the first
 * MapNotify on the root window that is not override-redirect: with a window
 * manager, the frame it puts round the program's window). The program is
 * then killed.
 *
 *   map_time <program> [arguments...]
 *
 * Exits 1 when the program ends, or maps nothing within 30 s. */
#include <X11/Xlib.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Now_Ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* Waits for the next event until the deadline; 0 when none came. */
static int Next_Event(Display* d, XEvent* ev, double deadline) {
  while (!XPending(d)) {
    const double left = deadline - Now_Ms();
    if (left <= 0) return 0;
    struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
    if (poll(&p, 1, (int)left + 1) < 0 && errno != EINTR) return 0;
  }
  XNextEvent(d, ev);
  return 1;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: map_time <program> [arguments...]\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "map_time: cannot open the display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, False);
  fcntl(ConnectionNumber(d), F_SETFD, FD_CLOEXEC);

  const double start = Now_Ms();
  const pid_t child = fork();
  if (child < 0) {
    perror("map_time: fork");
    return 2;
  }
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, 1);
      dup2(null, 2);
    }
    execvp(argv[1], argv + 1);
    _exit(127);
  }

  double mapped = -1;
  Window frame = 0;
  int ended = 0;
  XEvent ev;
  const double deadline = start + 30000;
  while (mapped < 0 && !ended && Now_Ms() < deadline) {
    /* A program that ends before it maps is noticed within 100 ms. */
    const double slice = Now_Ms() + 100;
    if (!Next_Event(d, &ev, slice < deadline ? slice : deadline)) {
      ended = waitpid(child, NULL, WNOHANG) == child;
      continue;
    }
    if (ev.type == MapNotify && !ev.xmap.override_redirect) {
      mapped = Now_Ms();
      frame = ev.xmap.window;
    }
  }
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
  }
  /* The window manager takes the frame down before the next run starts. */
  if (frame) {
    const double deadline = Now_Ms() + 2000;
    while (Next_Event(d, &ev, deadline))
      if (ev.type == DestroyNotify && ev.xdestroywindow.window == frame) break;
  }
  XCloseDisplay(d);
  if (mapped < 0) {
    fprintf(stderr, "map_time: %s mapped no window\n", argv[1]);
    return 1;
  }
  printf("%.2f\n", mapped - start);
  return 0;
}
