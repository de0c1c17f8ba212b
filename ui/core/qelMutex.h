#pragma once
// Holder of one platform handle; no operation of the framework locks through it.

class qelMutex {
 public:
  qelMutex() = default;
  virtual ~qelMutex();
  qelMutex(const qelMutex&) = delete;
  qelMutex& operator=(const qelMutex&) = delete;

  // Forgets the held handle.
  void close();
  void* getHandle() const { return handle; }

 private:
  void* handle = nullptr;
};
