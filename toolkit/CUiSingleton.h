// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <memory>

namespace KestraGUIToolkit {

// Process-wide singleton base: created on first use under a per-type mutex,
// destroyed by a static holder when the program ends.
template <class T>
class CUiSingleton
{
public:
    virtual ~CUiSingleton() = default;

    static T* instance()
    {
        T* object = pointer().load(std::memory_order_acquire);
        if (!object) {
            QMutexLocker locker(&mutex());
            object = pointer().load(std::memory_order_relaxed);
            if (!object) {
                holder().reset(new T);
                object = holder().get();
                pointer().store(object, std::memory_order_release);
            }
        }
        return object;
    }

    // Drops the instance so the next instance() builds a fresh one. Tests use
    // it to start a case from a known configuration.
    static void destroyInstance()
    {
        QMutexLocker locker(&mutex());
        pointer().store(nullptr, std::memory_order_release);
        holder().reset();
    }

protected:
    CUiSingleton() = default;

private:
    static std::unique_ptr<T>& holder()
    {
        static std::unique_ptr<T> h;
        return h;
    }
    static std::atomic<T*>& pointer()
    {
        static std::atomic<T*> p{nullptr};
        return p;
    }
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
};

} // namespace KestraGUIToolkit
