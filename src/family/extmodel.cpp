// Registers the family's model class for as long as the library is loaded.
#include "family/extmodel.h"

#include "foundation/class_factory.h"

namespace {

const ClassRegistration<PrinterModel, extmodel> kRegistration("NOR:PrinterModel");

}  // namespace

extmodel::~extmodel() = default;
