// Holds the lock of a printer's settings, or of one of its lists, on a thread of its own, as another program's save of
// them would. The lock counts as another process's for every other thread. Needs the settings library.
#pragma once

#include "common/installation.h"
#include "services/stored_lock.h"
#include "settings/printer_registry.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

class HeldSettingsLock {
public:
    explicit HeldSettingsLock(const PrinterSetup& printer) : HeldSettingsLock(PrinterRegistry(printer.Name.c_str())) {}
    // The lock of the key at that path of the printer's store: "DATA:Data Fonts".
    explicit HeldSettingsLock(PrinterRegistry store, OString keyPath = "Settings:")
        : m_holder([this, store = std::move(store), keyPath = std::move(keyPath)] {
              const StoredLock lock(store, keyPath);
              m_held = lock.Held();
              m_tried = true;
              while (!m_release)
                  Sleep(10);
          })
    {
        while (!m_tried)
            Sleep(10);
        EXPECT_TRUE(m_held) << "the lock was not free";
    }
    HeldSettingsLock(const HeldSettingsLock&) = delete;
    HeldSettingsLock& operator=(const HeldSettingsLock&) = delete;
    ~HeldSettingsLock()
    {
        m_release = true;
        m_holder.join();
    }

private:
    std::atomic<bool> m_held = false, m_tried = false, m_release = false;
    std::thread m_holder;
};
