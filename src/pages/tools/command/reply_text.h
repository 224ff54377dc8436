// The ways in which a printer's reply is shown.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"

enum class ReplyView {
    Text,  // Latin-1
    Utf8,
    Hexadecimal,
};

// Any bytes are accepted. What cannot be shown becomes a bullet.
[[nodiscard]] OString FormatReply(ByteSpan reply, ReplyView view);
