// The rest of the driver, for the length of one case.
#pragma once

#include "monitor/port_monitor.h"
#include "renderer/object_cache.h"
#include "renderer/renderer.h"

#include <memory>
#include <vector>

// Damaged settings may name any computer and any port, so every connection is led to Port on loopback. What the driver
// sent to them is checked when they end: the case fails when a command holds a character that the input marked.
struct Companions {
    Companions();
    Companions(const Companions&) = delete;
    Companions& operator=(const Companions&) = delete;
    ~Companions();

    // Has the monitor give these replies: to each message, the first whose name occurs in it.
    void ReplyWith(const std::map<std::string, std::string>& replies);

    PrinterRoom Printers;
    PortMonitor Monitor;
    Renderer Rendering;
    ObjectCache Cache{Rendering};
    uint16_t Port;  // at first the monitor's

private:
    void CheckCommands();

    std::vector<std::shared_ptr<void>> m_redirections;
};
