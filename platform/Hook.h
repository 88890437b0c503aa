#pragma once

#include <functional>
#include <utility>

// A function the program calls through one replaceable slot: the program's
// own by default, a prepared answer or a recorder in tests, so that no test
// waits for a dialog, a printer, the clipboard or another program.
template <typename Signature> class Hook;

template <typename R, typename... Args> class Hook<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    explicit Hook(Function standard) : standard_(std::move(standard)), current_(standard_) {}

    // Installs a function and returns the one it replaces; an empty function
    // puts the program's own back.
    Function replace(Function function)
    {
        Function previous = std::move(current_);
        current_ = function ? std::move(function) : standard_;
        return previous;
    }

    R operator()(Args... args) const { return current_(std::forward<Args>(args)...); }

private:
    Function standard_;
    Function current_;
};

// Installs a function for the life of a scope and puts the previous one back.
template <typename Signature> class ScopedHook {
public:
    ScopedHook(Hook<Signature>& hook, typename Hook<Signature>::Function function)
        : hook_(hook), previous_(hook.replace(std::move(function)))
    {
    }
    ~ScopedHook() { hook_.replace(std::move(previous_)); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

private:
    Hook<Signature>& hook_;
    typename Hook<Signature>::Function previous_;
};
