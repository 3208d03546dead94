// Linked into the programs of the thread-sanitizer run only. It drops the
// reports in which every racing access was made by Qt's own code, and tells
// the sanitizer of the hand-offs between a future's task and its threads that
// Qt orders out of its sight (at the end of this file).
//
// Qt is not built with the sanitizer: what the sanitizer sees of Qt's code are
// the C library calls it makes (memcpy, memmove, malloc, free, ...), each an
// access with the call on top and the Qt function that made it right below.
// Qt orders most of those by its own futex mutexes and atomics, which the
// sanitizer cannot see; the copies Qt makes of its posted-event list, its
// thread pool's queue and its futures' call-outs then look like races.
// Listing libQt5Core.so.5 as called_from_lib would not do: that skips every
// call Qt makes, its pthread mutexes and condition variables too
// (QWaitCondition, behind the thread pool's hand-off and a future's wait),
// and the pool's hand-offs of the project's own data would look like races
// instead. So Qt's copies stay checked, and a report is dropped here when all
// its accesses are such a call made straight from a Qt library. An access
// made by the project's code, or by libstdc++ or the C library on its behalf,
// is never dropped.
//
// The sanitizer runtime calls OnReport (a weak hook that a program may
// replace) for every report that its suppressions left; returning true drops
// it. The report is read through the runtime's report interface. This file is
// built without the sanitizer: an access checked while a report is written
// would wait for the report to end.

#include <dlfcn.h>

#include <cstddef>
#include <initializer_list>

extern "C" {
void __tsan_acquire(void* addr);
void __tsan_release(void* addr);
int __tsan_get_report_data(void* report, const char** description, int* count, int* stackCount, int* mopCount,
                           int* locCount, int* mutexCount, int* threadCount, int* uniqueTidCount, void** sleepTrace,
                           std::size_t traceSize);
int __tsan_get_report_mop(void* report, std::size_t index, int* tid, void** addr, int* size, int* write, int* atomic,
                          void** trace, std::size_t traceSize);
}

namespace {

// The C library's string functions are intercepted too; these are not.
bool startsWith(const char* text, const char* prefix)
{
    for (; *prefix != '\0'; ++text, ++prefix)
        if (*text != *prefix)
            return false;
    return true;
}

const char* fileName(const char* path)
{
    const char* name = path;
    for (const char* c = path; *c != '\0'; ++c)
        if (*c == '/')
            name = c + 1;
    return name;
}

bool inQtLibrary(void* pc)
{
    Dl_info info{};
    if (dladdr(pc, &info) == 0 || info.dli_fname == nullptr)
        return false;
    return startsWith(fileName(info.dli_fname), "libQt5");
}

// An intercepted C library call. The runtime, linked into the program,
// exports its interceptors (memcpy, free, pthread_mutex_lock, ...) and its
// operators new and delete; a function of the project's that the program
// exports has a C++ name. Nothing here may allocate or take a lock: it runs
// inside the runtime, while a report is being written.
bool isInterceptor(void* pc)
{
    Dl_info here{};
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&__tsan_get_report_mop), &here) == 0 || dladdr(pc, &info) == 0)
        return false;
    if (info.dli_fbase != here.dli_fbase || info.dli_sname == nullptr)
        return false;
    const char* name = info.dli_sname;
    if (!startsWith(name, "_Z"))
        return true;
    for (const char* prefix : {"_Znw", "_Zna", "_Zdl", "_Zda"})
        if (startsWith(name, prefix))
            return true;
    return false;
}

bool madeByQt(void* report, std::size_t index)
{
    void* trace[2] = {nullptr, nullptr};
    int tid = 0;
    void* addr = nullptr;
    int size = 0;
    int write = 0;
    int atomic = 0;
    if (__tsan_get_report_mop(report, index, &tid, &addr, &size, &write, &atomic, trace, 2) == 0)
        return false;
    return trace[0] != nullptr && trace[1] != nullptr && isInterceptor(trace[0]) && inQtLibrary(trace[1]);
}

} // namespace

namespace __tsan {

struct ReportDesc;
bool OnReport(const ReportDesc* rep, bool suppressed);

bool OnReport(const ReportDesc* rep, bool suppressed)
{
    if (suppressed)
        return true;
    void* report = const_cast<ReportDesc*>(rep);
    const char* description = nullptr;
    int count = 0, stacks = 0, mops = 0, locs = 0, mutexes = 0, threads = 0, tids = 0;
    void* sleep[1] = {nullptr};
    if (__tsan_get_report_data(report, &description, &count, &stacks, &mops, &locs, &mutexes, &threads, &tids, sleep,
                               1) == 0 ||
        mops == 0)
        return false;
    for (int i = 0; i < mops; ++i)
        if (!madeByQt(report, static_cast<std::size_t>(i)))
            return false;
    return true;
}

} // namespace __tsan

// A future's task and the threads that start it and wait for it hand each
// other the task, its results and its end through Qt's thread pool queue and
// the future's state, which Qt mutexes (futexes) guard. The sanitizer sees
// the hand-off only when a thread sleeps on a condition variable for it: a
// pool thread still busy as a task comes in takes it from the queue without
// one, and a thread that asks for a result or the end after the task got
// there waits on nothing. Each side makes a Qt call on the future at its
// step: the starting thread reportStarted before it hands the task to the
// pool, the task isCanceled before it runs its function and
// reportResultsReady and reportFinished after, the waiting thread
// waitForResult, waitForFinished or isFinished. The functions below stand in
// front of Qt's (the program exports them, so the project's libraries call
// them too) and tell the sanitizer of the order each step gives.
namespace {

template <typename Call>
Call qtCall(const char* name)
{
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

// The task's future and each QFuture copied from it are their own objects,
// sharing one private state: the order is told on that state. A future holds
// its pointer right after its virtual table.
void* state(void* future)
{
    return *(reinterpret_cast<void**>(future) + 1);
}

} // namespace

extern "C" void _ZN20QFutureInterfaceBase13reportStartedEv(void* future)
{
    static const auto qt = qtCall<void (*)(void*)>("_ZN20QFutureInterfaceBase13reportStartedEv");
    __tsan_release(state(future));
    qt(future);
}

extern "C" bool _ZNK20QFutureInterfaceBase10isCanceledEv(void* future)
{
    static const auto qt = qtCall<bool (*)(void*)>("_ZNK20QFutureInterfaceBase10isCanceledEv");
    const bool canceled = qt(future);
    __tsan_acquire(state(future));
    return canceled;
}

extern "C" void _ZN20QFutureInterfaceBase18reportResultsReadyEii(void* future, int begin, int end)
{
    static const auto qt = qtCall<void (*)(void*, int, int)>("_ZN20QFutureInterfaceBase18reportResultsReadyEii");
    __tsan_release(state(future));
    qt(future, begin, end);
}

extern "C" void _ZN20QFutureInterfaceBase14reportFinishedEv(void* future)
{
    static const auto qt = qtCall<void (*)(void*)>("_ZN20QFutureInterfaceBase14reportFinishedEv");
    __tsan_release(state(future));
    qt(future);
}

extern "C" void _ZN20QFutureInterfaceBase13waitForResultEi(void* future, int index)
{
    static const auto qt = qtCall<void (*)(void*, int)>("_ZN20QFutureInterfaceBase13waitForResultEi");
    qt(future, index);
    __tsan_acquire(state(future));
}

extern "C" void _ZN20QFutureInterfaceBase15waitForFinishedEv(void* future)
{
    static const auto qt = qtCall<void (*)(void*)>("_ZN20QFutureInterfaceBase15waitForFinishedEv");
    qt(future);
    __tsan_acquire(state(future));
}

extern "C" bool _ZNK20QFutureInterfaceBase10isFinishedEv(void* future)
{
    static const auto qt = qtCall<bool (*)(void*)>("_ZNK20QFutureInterfaceBase10isFinishedEv");
    const bool finished = qt(future);
    __tsan_acquire(state(future));
    return finished;
}
