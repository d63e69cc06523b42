/*
 * Runs a function on a POSIX thread with a chosen stack size and blocks until it ends. std::thread
 * has no setting for the stack, so the size goes in through pthread attributes. The function is
 * passed by address and not copied, which holds because the caller stays in the join for as long
 * as the thread uses it.
 */
#include "shell/app/context_thread.hpp"

#include <pthread.h>

#include <system_error>

namespace tendral::shell::app {
namespace {

// Frees the attributes on every path out.
class ThreadAttributes {
 public:
  ThreadAttributes() {
    if (int failure = pthread_attr_init(&attributes_); failure != 0) {
      throw std::system_error(failure, std::generic_category(), "pthread_attr_init");
    }
  }
  // A copy would have the same attributes destroyed twice.
  ThreadAttributes(const ThreadAttributes&) = delete;
  ThreadAttributes& operator=(const ThreadAttributes&) = delete;
  ~ThreadAttributes() { pthread_attr_destroy(&attributes_); }
  pthread_attr_t* get() { return &attributes_; }

 private:
  pthread_attr_t attributes_;
};

// An exception that left the body would end the process, since nothing on this thread catches it;
// run_on_thread_with_stack therefore catches inside the body.
void* thread_entry(void* body) {
  (*static_cast<const std::function<void()>*>(body))();
  return nullptr;
}

}  // namespace

void run_joined_thread(std::size_t stack_bytes, const std::function<void()>& body) {
  ThreadAttributes attributes;
  // pthread calls return their error number and do not set errno, so `failure` itself goes into
  // the exception.
  if (int failure = pthread_attr_setstacksize(attributes.get(), stack_bytes); failure != 0) {
    throw std::system_error(failure, std::generic_category(), "pthread_attr_setstacksize");
  }
  pthread_t thread;
  // The argument must be a plain void*, so const is cast away here and put back in thread_entry.
  if (int failure = pthread_create(&thread, attributes.get(), thread_entry, const_cast<std::function<void()>*>(&body));
      failure != 0) {
    throw std::system_error(failure, std::generic_category(), "cannot start the context thread");
  }
  pthread_join(thread, nullptr);
}

}  // namespace tendral::shell::app
