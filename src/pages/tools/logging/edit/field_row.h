// A field of a log as the fields page lists it.
#pragma once

#include "foundation/string.h"

struct FieldRow {
    OString Caption;
    OString Contents;  // the field's key and, in brackets, any parameters: "StartTime (%c)"

    [[nodiscard]] static FieldRow Of(const OString& caption, const OString& key, const OString& parameters)
    {
        return {caption, parameters.IsEmpty() ? key : key + " (" + parameters + ")"};
    }

    [[nodiscard]] OString GetKey() const
    {
        const int parameters = Contents.Find(" (");
        return parameters == kNotFound ? Contents : Contents.Left(parameters);
    }

    [[nodiscard]] bool operator==(const FieldRow&) const = default;
};
