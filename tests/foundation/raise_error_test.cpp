// Raising an error with its location.
#include "foundation/raise_error.h"

#include "platform/fault_guard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RaiseLocatedError, CarriesTheCodeAndAsMuchOfTheLocationAsFits)
{
    // Longer than the location can hold: 259 characters are expected to remain, with a nul after
    // them, since File is compared as a C string.
    const std::string longName(300, 'f');
    try {
        GuardFaults([&] { RaiseLocatedError(ERROR_FILE_NOT_FOUND, 42, "Load", longName.c_str()); });
        FAIL() << "nothing was raised";
    } catch (const StructuredException& raised) {
        const OErrorLocation& location = GetErrorLocation();
        EXPECT_EQ(raised.Record.ExceptionCode, DWORD{ERROR_FILE_NOT_FOUND});
        ASSERT_EQ(raised.Record.NumberParameters, 1u);
        // The exception's single parameter is the address of the location, so a handler can reach
        // the location from the exception record alone.
        EXPECT_EQ(raised.Record.ExceptionInformation[0], reinterpret_cast<ULONG_PTR>(&location));
        EXPECT_EQ(location.Line, 42);
        EXPECT_STREQ(location.Function, "Load");
        EXPECT_EQ(location.File, longName.substr(0, 259));
    }
}

}  // namespace
