// xvfb_settle [SECONDS]: waits until the program on the X server ($DISPLAY)
// has handled everything it was sent so far, at most SECONDS (60 when not
// given). xvfb_settle --pointer prints where the pointer stands: "x y window",
// the top-level window under it (0 for none, x y then on the screen) and
// the place in that window.
//
// It asks each of the program's top-level windows (those of the class
// "qopos") the window manager's question "do you answer?" (_NET_WM_PING) and
// waits for the answers, which the program's event loop gives when it reads
// its events: an answer comes after every event sent before the question.
// Three questions in turn let the program also finish what the events set in
// motion (the messages they post, the dialogs they open, the screens they
// paint); then the program's main thread must be waiting for input (blocked
// in poll, as /proc tells), else it is asked again: a long piece of work
// that reads its events meanwhile (a search that looks for keys) is waited
// for too. A window that goes away unanswered is not waited for. Exits 1,
// with what it waited for, when the deadline passes; 2 without a display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

bool isProgramWindow(Display* display, Window window) {
  XClassHint hint{};
  if (!XGetClassHint(display, window, &hint)) return false;
  const bool ours = hint.res_name && std::strcmp(hint.res_name, "qopos") == 0;
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return ours;
}

std::vector<Window> programWindows(Display* display) {
  std::vector<Window> found;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return found;
  for (unsigned int i = 0; i < count; ++i)
    if (isProgramWindow(display, children[i])) found.push_back(children[i]);
  if (children) XFree(children);
  return found;
}

bool stillThere(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) != 0;
}

// The process that shows the window (its _NET_WM_PID), 0 when it does not say.
long processOf(Display* display, Window window) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return 0;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data && format == 32 && count == 1)
    pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
  if (data) XFree(data);
  return pid;
}

// Whether the main thread of the process waits in poll (as the program's
// event loop does when it has nothing to do). Where /proc does not tell, the
// answers to the questions must do.
bool waitsForInput(long pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
  std::string call;
  if (!(file >> call)) return true;
  if (call == "running") return false;
  char* end = nullptr;
  const long number = std::strtol(call.c_str(), &end, 10);
  if (end == call.c_str()) return true;
  return number == SYS_poll || number == SYS_ppoll;
}

struct Ping {
  Window window;
  long serial;
  bool answered;
};

void sendPing(Display* display, Atom protocols, Atom ping, Ping& p) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = p.window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(ping);
  event.xclient.data.l[1] = CurrentTime;
  event.xclient.data.l[2] = static_cast<long>(p.window);
  event.xclient.data.l[3] = p.serial;
  XSendEvent(display, p.window, False, NoEventMask, &event);
}

// One question to every window of the program, and the wait for the answers.
// Answers false when the deadline passed first; the windows asked in asked.
bool askOnce(Display* display, Atom protocols, Atom ping, long& serial, Clock::time_point deadline,
             std::vector<Window>& asked) {
  std::vector<Ping> pings;
  asked = programWindows(display);
  for (Window w : asked) pings.push_back({w, ++serial, false});
  for (Ping& p : pings) sendPing(display, protocols, ping, p);
  XFlush(display);
  const int fd = ConnectionNumber(display);
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != ClientMessage || event.xclient.message_type != protocols) continue;
      for (Ping& p : pings)
        if (event.xclient.data.l[3] == p.serial) p.answered = true;
    }
    bool waiting = false;
    for (Ping& p : pings) {
      if (!p.answered && !stillThere(display, p.window)) p.answered = true;
      waiting = waiting || !p.answered;
    }
    if (!waiting) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    // An answer that came while a window was looked at waits in Xlib's
    // queue, not on the connection: it is read before any wait.
    if (XEventsQueued(display, QueuedAlready) > 0) continue;
    // Every 50 ms a look whether a window went away meanwhile.
    pollfd ready{fd, POLLIN, 0};
    ::poll(&ready, 1, static_cast<int>(left < 50 ? left : 50));
  }
}

bool allWaitForInput(Display* display, const std::vector<Window>& windows) {
  for (Window w : windows) {
    const long pid = processOf(display, w);
    if (pid > 0 && !waitsForInput(pid)) return false;
  }
  return true;
}

void printPointer(Display* display) {
  const Window rootWindow = DefaultRootWindow(display);
  Window root = 0, child = 0, inner = 0;
  int x = 0, y = 0, wx = 0, wy = 0;
  unsigned int mask = 0;
  XQueryPointer(display, rootWindow, &root, &child, &x, &y, &wx, &wy, &mask);
  if (child) XTranslateCoordinates(display, rootWindow, child, x, y, &x, &y, &inner);
  std::printf("%d %d %lu\n", x, y, static_cast<unsigned long>(child));
}

}  // namespace

int main(int argc, char** argv) {
  const bool pointer = argc > 1 && std::strcmp(argv[1], "--pointer") == 0;
  const double seconds = argc > 1 && !pointer ? std::atof(argv[1]) : 60.0;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    const char* name = std::getenv("DISPLAY");
    std::fprintf(stderr, "xvfb_settle: cannot open the display %s\n", name ? name : "");
    return 2;
  }
  // A window the program closes meanwhile makes the questions to it errors.
  XSetErrorHandler(ignoreErrors);
  if (pointer) {
    printPointer(display);
    XCloseDisplay(display);
    return 0;
  }
  // The program sends its answers to the root window.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
  // Answers to an earlier run's questions are not this run's.
  long serial = static_cast<long>(getpid() & 0xffff) << 12;
  std::vector<Window> asked;
  for (int round = 1;; ++round) {
    if (!askOnce(display, protocols, ping, serial, deadline, asked)) {
      std::fprintf(stderr, "the program did not answer within %g s\n", seconds);
      XCloseDisplay(display);
      return 1;
    }
    if (round >= 3 && allWaitForInput(display, asked)) break;
    if (round >= 3) {
      // Still at work: asked again shortly.
      pollfd none{-1, 0, 0};
      ::poll(&none, 1, 5);
    }
  }
  XCloseDisplay(display);
  return 0;
}
