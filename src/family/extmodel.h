// The model class of the Norvik printers.
#pragma once

#include "model/printer_model.h"

// PrinterModel::Create makes one for every printer of the family. The family needs none of the hooks; what is its own
// is asked through "family/model_features.h".
class extmodel : public PrinterModel {
public:
    ~extmodel() override;
};
