// A tape image written by Pelquane, cut as BASIC, keeps the image's own bytes.
#include "tambrel_runner.h"

#include <gtest/gtest.h>

namespace {

TEST(TambrelPelquane, ImageCutAsBasicKeepsItsOwnBytes)
{
    for (const char* mode : {"-5", "-6"}) {
        SCOPED_TRACE(mode);
        TempDir dir;
        dir.write("prog.bas", "10 PRINT \"HI\"\r\n20 GOTO 10\r\n30 END\r\n");
        RunResult written = runProgram(PELQUANE_PATH, {mode, "prog.bas", "prog.cas", "GAME"}, "", dir.root());
        ASSERT_EQ(written.status, 0) << written.err;
        Bytes image = dir.read("prog.cas");
        ASSERT_GT(image.size(), 28u);
        ASSERT_EQ(image.substr(image.size() - 12), repeat(0, 12));

        RunResult run = runTambrel(dir, {"-u", "prog.cas"}, "0\n2\n0\n");
        EXPECT_EQ(run.status, 0);
        Container container = readContainer(dir.read("prog.quelt"));
        ASSERT_TRUE(container.wellFormed);
        ASSERT_EQ(container.blocks.size(), 2u);
        EXPECT_EQ(blockData(container, 0), image.substr(0, 16));
        // The lines, the last end mark and nine trailer zeros; two zeros stay behind.
        EXPECT_EQ(blockData(container, 1), image.substr(16, image.size() - 18));
        EXPECT_EQ(container.data, image.substr(0, image.size() - 2));
        long size = static_cast<long>(image.size());
        EXPECT_NE(run.out.find(menuText(size - 2, size) + "<< Block No.0 >>"), std::string::npos);
    }
}

} // namespace
