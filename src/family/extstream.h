// The stream through which the family's KEVO commands reach the printer.
#pragma once

#include "comm/printer_stream.h"

// KEVO needs neither packets nor line ends of its own.
class extstream : public prtstream {};
