// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

// What an operation gives: its value, or why there is none; true where it has its value. Every
// outcome the program reports has this shape (a file read or written, a picture saved, a
// command run): the value is read with value() or ->, the reason with error().
template<class T, class E = QString>
class Result
{
public:
    Result(T value)
        : m_value(std::move(value))
    {
    }
    static Result failure(E error)
    {
        Result r;
        r.m_error = std::move(error);
        return r;
    }

    explicit operator bool() const { return m_value.has_value(); }
    // A failure has no value to read: asking for one is the caller's fault.
    const T &value() const
    {
        Q_ASSERT(m_value);
        return *m_value;
    }
    T &value()
    {
        Q_ASSERT(m_value);
        return *m_value;
    }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }
    const E &error() const { return m_error; }

private:
    Result() = default;

    std::optional<T> m_value;
    E m_error {};
};

// An outcome without a value: done, or why not. A reason makes a failure, so a function
// returns its error directly.
template<class E>
class Result<void, E>
{
public:
    Result() = default;
    Result(E error)
        : m_failed(true)
        , m_error(std::move(error))
    {
    }

    explicit operator bool() const { return !m_failed; }
    const E &error() const { return m_error; }

private:
    bool m_failed = false;
    E m_error {};
};

// Done, or why not, in words.
using Outcome = Result<void>;
