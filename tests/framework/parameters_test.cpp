/*
 * Feeds argument lists to the parameter object and checks what its typed getters return. A getter
 * looks for the option letter first, then for a -Pname=value argument, then in the environment,
 * and uses the given default when all three lack the parameter. The number of warnings tells a
 * refused value from one that was simply absent.
 */
#include "kordelix/parameters.h"
#include "tests/support/model_scope.h"

#include <gtest/gtest.h>

namespace {

class Parameters : public testing::Test {
protected:
    // Replaces the previous parameter object, so a reference from an earlier call is dead after
    // the next one. The pointer array lives in argv_ and thus outlasts this call.
    KdParamC& given(std::vector<const char*> arguments) {
        argv_ = std::move(arguments);
        return parameters_.emplace(argv_.size(), const_cast<char**>(argv_.data()));
    }

    int warnings() const { return kdMsg().countMsgs(KdMsgClass::Warning1); }

private:
    test::ModelScope scope_;
    std::vector<const char*> argv_;
    std::optional<KdParamC> parameters_;
};

TEST_F(Parameters, ProgramName) {
    EXPECT_STREQ(given({"/a/b/prog"}).progName(), "prog");
    EXPECT_STREQ(given({"prog"}).progName(), "prog");
    EXPECT_STREQ(given({}).progName(), "");
}

TEST_F(Parameters, OptionThenNamedThenEnvironment) {
    setenv("depth", "5", 1);
    // -wx comes after the first plain argument and is no option, so 'w' falls through to
    // -Pdepth=4. Names must match in full: neither depth2 nor dept stands for depth.
    KdParamC& all = given({"p", "-P", "-v", "-v", "3", "-Pdepth2=9", "-Pdepth=4", "file", "-wx"});
    EXPECT_EQ(all.num("depth", 0, 'v'), 3);
    EXPECT_EQ(all.num("depth", 0, 'w'), 4);
    EXPECT_STREQ(all.str("dept", "none"), "none");
    EXPECT_EQ(given({"p", "-", "-v3"}).num("depth", 0, 'v'), 5);
}

TEST_F(Parameters, WellFormedValues) {
    KdParamC& all = given({"p", "-Pn=-12", "-r2.5", "-bFALSE", "-yyes", "-o0x0A001b"});
    EXPECT_EQ(all.num("n", 0), -12);
    EXPECT_EQ(all.real("r", 0, 'r'), 2.5);
    EXPECT_FALSE(all.boolean("b", true, 'b'));
    EXPECT_TRUE(all.yesno("y", false, 'y'));
    EXPECT_EQ(all.octetString("o", nullptr, 'o'), std::string("\x0A\0\x1B", 3));
    EXPECT_EQ(all.octetString("absent", "abc"), "abc");
    EXPECT_EQ(all.octetString("absent", nullptr), "");
    EXPECT_EQ(warnings(), 0);
}

TEST_F(Parameters, MalformedValuesWarnAndFallBack) {
    for (const char* number : {"-Pv=12x", "-Pv=", "-Pv=9223372036854775808"})
        EXPECT_EQ(given({"p", number}).num("v", 7), 7) << number;
    EXPECT_EQ(given({"p", "-Pv=1e999"}).real("v", 7), 7);
    EXPECT_FALSE(given({"p", "-Pv=True"}).boolean("v", false));
    EXPECT_FALSE(given({"p", "-Pv=true"}).yesno("v", false));
    for (const char* octets : {"-Pv=0x0A1", "-Pv=0x0G"})
        EXPECT_EQ(given({"p", octets}).octetString("v", "x"), "") << octets;
    // Three integers, one real, one boolean, one yesno and two octet strings make 8. For True and
    // true the count is the sole proof of refusal, since the result equals the default.
    EXPECT_EQ(warnings(), 8);
}

} // namespace
