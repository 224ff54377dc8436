// The fixture for tests of whole printer models.
#pragma once

#include "model/model_data_test.h"
#include "model/printer_model.h"

#include <memory>
#include <string>

class PrinterModelFixture : public ModelDataTest {
protected:
    static std::unique_ptr<PrinterModel> Create(const PrinterSetup& printer = kLabel1)
    {
        return PrinterModel::Create(PrinterInfo(printer.Name));
    }

    // The model with the table that InstallCases made of these keys.
    std::unique_ptr<PrinterModel> CreateCase(const std::string& keys) const
    {
        OpenCase(keys);
        return Create();
    }

    // What the model keeps below "MODEL:".
    static RegistryKey Derived() { return RegistryKey::PrinterData(kLabel1.Name) / L"Model"; }
};
