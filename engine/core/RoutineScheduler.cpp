/*
 * Runs coroutines as tasks: Start takes over a routine's frame and runs it to its first wait, and
 * the awaiters put a Wait in a queue through Enqueue. Pass later walks a queue in order and
 * resumes what is ready. A task remembers its outermost coroutine, which it owns, and the
 * innermost one, which gets resumed; nesting and final suspension move the latter. Handles and
 * queued waits carry a generation, so Finish can free a slot without searching the queues. Small
 * frames are recycled through free lists.
 */
#include "engine/core/RoutineScheduler.h"

#include <array>
#include <cstdlib>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// ---- coroutine frames: a free list per 64-byte size class, so short routines (flights,
// timers) that start and end all the time do not go to the heap after warm-up.
namespace {
constexpr std::size_t kClass = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are pooled
struct FreeFrame {
  FreeFrame* next;
};
std::array<FreeFrame*, kClasses> g_freeFrames{};
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  std::size_t c = (size + kClass - 1) / kClass;
  if (c < kClasses && g_freeFrames[c]) {
    FreeFrame* f = g_freeFrames[c];
    g_freeFrames[c] = f->next;
    return f;
  }
  // Allocates the whole class size, so that a later frame of the same class fits: 100 bytes gives
  // class 2 and a 128-byte block.
  return ::operator new(c < kClasses ? c * kClass : size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
  std::size_t c = (size + kClass - 1) / kClass;
  if (c < kClasses) {
    auto* f = static_cast<FreeFrame*>(frame);
    // The link is stored in the dead frame's own memory; pooled blocks are kept for reuse, not
    // given back to the heap.
    f->next = g_freeFrames[c];
    g_freeFrames[c] = f;
    return;
  }
  ::operator delete(frame);
}

void Routine::promise_type::unhandled_exception() {
  Log("ROUTINE: a routine threw an exception");
  std::terminate();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
  promise_type& p = self.promise();
  // An outermost routine hands control back to Resume, which sees done() and finishes the task.
  if (!p.continuation) return std::noop_coroutine();
  // The outer coroutine must be current before it goes on, since its next wait is resumed through
  // Task::current.
  RoutineScheduler::Current().SetCurrentCoroutine(p.task,
                                                  Handle::from_address(p.continuation.address()));
  return p.continuation;
}

std::coroutine_handle<> Routine::await_suspend(Handle outer) noexcept {
  promise_type& inner = handle_.promise();
  inner.continuation = outer;
  // Waits inside the nested routine find their task through this copy.
  inner.task = outer.promise().task;
  RoutineScheduler::Current().SetCurrentCoroutine(inner.task, handle_);
  return handle_;
}

bool RoutineHandle::IsRunning() const { return RoutineScheduler::Current().IsRunning(*this); }

namespace {
void EnqueueOn(Routine::Handle h, RoutineScheduler::Wait w) {
  RoutineScheduler::Current().Enqueue(h, w);
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  EnqueueOn(h, {0, 0, RoutineScheduler::WaitKind::Frame, false, 0, nullptr, nullptr});
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  EnqueueOn(h, {0, 0, RoutineScheduler::WaitKind::EndOfFrame, false, 0, nullptr, nullptr});
}

void Seconds::await_suspend(Routine::Handle h) const noexcept {
  // A small tolerance keeps accumulated frame steps (15 × 1/60) from missing 0.25 s.
  double at = Time::timeAsDouble() + seconds - 1e-6;
  EnqueueOn(h, {0, 0, RoutineScheduler::WaitKind::Time, false, at, nullptr, nullptr});
}

void detail::WaitCondition(Routine::Handle h, bool (*test)(void*), void* context, bool resumeWhen) {
  // context points at the awaiter, which normally lives in the suspended frame, so it may be used
  // only while the task exists; Pass checks Valid before testing.
  EnqueueOn(h, {0, 0, RoutineScheduler::WaitKind::Condition, resumeWhen, 0, test, context});
}

// ---- scheduler

RoutineScheduler::RoutineScheduler() {
  tasks_.resize(1);  // task 0 is "none"
  if (!current_) current_ = this;
}

RoutineScheduler::~RoutineScheduler() {
  for (uint32_t i = 1; i < tasks_.size(); ++i)
    if (tasks_[i].top) tasks_[i].top.destroy();
  if (current_ == this) current_ = nullptr;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle top = routine.Release();
  if (!top) return {};
  uint32_t i;
  if (!freeTasks_.empty()) {
    i = freeTasks_.back();
    freeTasks_.pop_back();
  } else {
    i = static_cast<uint32_t>(tasks_.size());
    tasks_.emplace_back();
  }
  Task& t = tasks_[i];
  t.top = t.current = top;
  t.owner = &owner;
  t.stopRequested = false;
  t.prev = 0;
  t.next = owner.routines_;
  if (t.next) tasks_[t.next].prev = i;
  owner.routines_ = i;
  top.promise().task = i;
  ++taskCount_;
  // Built before the first step: Resume may end the task and change its generation, or grow tasks_
  // and leave t dangling.
  RoutineHandle handle{i, t.generation};
  Resume(i);
  return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
  return h.index != 0 && h.index < tasks_.size() && tasks_[h.index].generation == h.generation &&
         tasks_[h.index].top && !tasks_[h.index].stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle h) {
  if (!IsRunning(h)) return;
  if (tasks_[h.index].running) {
    tasks_[h.index].stopRequested = true;  // discarded when it next suspends
  } else {
    Finish(h.index);
  }
}

void RoutineScheduler::StopAll(Component& owner) {
  uint32_t i = owner.routines_;
  while (i) {
    // Read first, because Finish resets the slot and its links.
    uint32_t next = tasks_[i].next;
    Stop({i, tasks_[i].generation});
    i = next;
  }
}

void RoutineScheduler::Resume(uint32_t i) {
  tasks_[i].running = true;
  tasks_[i].current.resume();  // may start tasks and grow tasks_: index again afterwards
  Task& t = tasks_[i];
  t.running = false;
  if (t.top.done() || t.stopRequested) Finish(i);
}

void RoutineScheduler::Finish(uint32_t i) {
  Task& t = tasks_[i];
  Routine::Handle top = t.top;
  Component* owner = t.owner;
  if (t.prev)
    tasks_[t.prev].next = t.next;
  else
    owner->routines_ = t.next;
  if (t.next) tasks_[t.next].prev = t.prev;
  // Skips 0 on wrap-around, as that is the generation of a default RoutineHandle; the change also
  // voids waits still queued.
  uint32_t generation = t.generation + 1 == 0 ? 1 : t.generation + 1;
  t = Task{};
  t.generation = generation;
  freeTasks_.push_back(i);
  --taskCount_;
  top.destroy();  // after the slot is free: destructors of its locals may stop other routines
}

void RoutineScheduler::Enqueue(Routine::Handle waiting, Wait w) {
  w.task = waiting.promise().task;
  w.generation = tasks_[w.task].generation;
  // A wait begun during its own queue's pass goes to the fresh list; otherwise a loop on NextFrame
  // would be resumed again and again in one pass.
  if (w.kind == WaitKind::EndOfFrame) {
    (inEndOfFramePass_ ? endOfFrameFresh_ : endOfFrame_).push_back(w);
  } else {
    (inWaitingPass_ ? waitingFresh_ : waiting_).push_back(w);
  }
}

void RoutineScheduler::Pass(std::vector<Wait>& queue, std::vector<Wait>& fresh, bool& inPass,
                            double now) {
  inPass = true;
  kept_.clear();
  for (size_t k = 0; k < queue.size(); ++k) {
    const Wait w = queue[k];
    // A routine resumed earlier in this pass may have stopped this one, and the condition's
    // context may be gone with its frame.
    if (!Valid(w)) continue;
    if (Ready(w, now)) {
      Resume(w.task);
    } else {
      kept_.push_back(w);
    }
  }
  inPass = false;
  if (kept_.empty()) {
    queue.swap(fresh);  // the usual case when everything waited a frame: no copy
  } else {
    // With A, B, C queued and only B not ready, A and C may wait again in fresh; the next queue is
    // then B, A, C.
    queue.swap(kept_);
    queue.insert(queue.end(), fresh.begin(), fresh.end());
  }
  fresh.clear();
}

void RoutineScheduler::ResumeWaiting(double now) {
  Pass(waiting_, waitingFresh_, inWaitingPass_, now);
}

void RoutineScheduler::ResumeEndOfFrame() {
  // Time waits go to the other queue, so now is not read here.
  Pass(endOfFrame_, endOfFrameFresh_, inEndOfFramePass_, 0);
}

}  // namespace engine
