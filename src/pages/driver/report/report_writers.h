// A report's panels as a file. Each writer sets the stream's code page; italics do not show in files.
#pragma once

#include "pages/driver/report/text_panel.h"
#include "services/stream.h"

#include <span>

// Bold text becomes upper case, and values line up in a column.
void WriteText(OCore::OStream& out, std::span<const TextPanel> panels, unsigned codePage);
void WriteRTF(OCore::OStream& out, std::span<const TextPanel> panels, unsigned codePage);
// UTF-8, without a signature.
void WriteHTML(OCore::OStream& out, std::span<const TextPanel> panels);
