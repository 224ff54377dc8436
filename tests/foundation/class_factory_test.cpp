// The class factory.
#include "foundation/class_factory.h"

#include <gtest/gtest.h>

namespace {

struct Model {
    virtual ~Model() = default;
};
struct FirstModel : Model {};
struct SecondModel : Model {};

TEST(ClassFactory, UpperCasesOnlyTheFamilyAndHasNoFallback)
{
    const ClassRegistration<Model, FirstModel> family("ABC:Model");
    const ClassRegistration<Model, FirstModel> plain("Model");
    EXPECT_NE(ClassFactory::Create<Model>("aBc", "Model"), nullptr);
    EXPECT_EQ(ClassFactory::Create<Model>("abc", "model"), nullptr);
    EXPECT_EQ(ClassFactory::Create<Model>("xyz", "Model"), nullptr);
    EXPECT_EQ(ClassFactory::Create<SecondModel>("abc", "Model"), nullptr);
}

TEST(ClassFactory, TheLatestRegistrationHoldsUntilItEnds)
{
    {
        const ClassRegistration<Model, FirstModel> first("ABC:Model");
        const ClassRegistration<Model, SecondModel> second("ABC:Model");
        EXPECT_NE(dynamic_cast<SecondModel*>(ClassFactory::Create<Model>("abc", "Model").get()), nullptr);
    }
    EXPECT_EQ(ClassFactory::Create<Model>("abc", "Model"), nullptr);
}

}  // namespace
