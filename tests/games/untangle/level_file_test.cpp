/*
 * Checks the way a level takes between map data and file text: JSON, then the cipher, then Base64,
 * and back again through ReadLevel. Fixed texts pin the format in both directions, so files that
 * already exist stay readable. Faulty files must end in a DataError that names the file and the
 * fault.
 */
#include <gmock/gmock.h>

#include "games/untangle/encryption.h"
#include "level_folder.h"

namespace {

using Knotwhirl::Utils::EncryptionUtil;
using testing::AllOf;
using testing::HasSubstr;

TEST(KnotwhirlFile, IsCompactJsonUnderTheCipherThatOpenSslReads) {
    // The line ends at point 7 although the map has one point: writing a map does not check the
    // ends of its lines.
    const auto map = levels::untangle::ToMap({{{3, -0.5f}}, {{0, 7}}}, 12);
    EXPECT_EQ(DataUtil::ToJson(map), R"({"Level":12,"Points":[{"Index":0,"Position":{"x":3.0,"y":-0.5}}],)"
                                     R"("Lines":[{"Index":0,"StartPointIndex":0,"EndPointIndex":7}]})");
    EXPECT_EQ(DataUtil::LevelPath(12), "Knotwhirl/Levels/Level12.bytes");

    // Made by `openssl enc -aes-128-cbc -a -A`. They end in two, one and no padding signs.
    const std::pair<const char*, const char*> known[] = {
        {"糸", "IWSz+tNsAI0+t9LLDRdyKw=="},
        {"exactly 16 bytes", "GtUB60cjr3AgRoJA76wIsO8YMW6MRPmnWS3VHbpP7sw="},
        {"more than two blocks of plain text", "daWkzj8rDSsY5pjNcUvGRgDppDA4z8140fCsTaWYSM9MkD339bPp6a931Qq6pPGW"},
    };
    // Padding fills up the last block of 16 bytes and adds a whole block when the text already
    // fits. The 3 bytes of the first text become 16, or 24 characters; the 16 of the second become
    // 32, or 44 characters.
    for (const auto& [plain, coded] : known) {
        EXPECT_EQ(EncryptionUtil().Encrypt(plain), coded);
        EXPECT_EQ(EncryptionUtil().Decrypt(coded), plain);
    }
}

TEST(KnotwhirlFile, MembersMayBeMissingExtraOrInAnyOrder) {
    KnotwhirlFolder folder;
    // The level number is left out as well and reads as 0, not as the 3 in the file's name. The
    // unknown members z and By are dropped.
    folder.Write(3, EncryptionUtil().Encrypt(R"({"Points":[{"Position":{"z":9,"y":2},"Index":4},{}],"By":"me"})"));
    EXPECT_EQ(DataUtil::ToJson(DataUtil::ReadLevel(3)),
              R"({"Level":0,"Points":[{"Index":4,"Position":{"x":0.0,"y":2.0}},)"
              R"({"Index":0,"Position":{"x":0.0,"y":0.0}}],"Lines":[]})");
}

TEST(KnotwhirlFile, ABadOneIsAnErrorThatNamesItAndItsFault) {
    // The text cut to 64 characters is still valid Base64 and decodes to 48 bytes, three whole
    // blocks, so it fails only in decrypting. 1e30 would fit a float, so a tighter limit on
    // coordinates refuses it.
    const EncryptionUtil codec;
    const std::pair<std::string, const char*> cases[] = {
        {"not base 64!", "not Base64"},
        {"====", "not Base64"},
        {"", "does not decrypt"},
        {DataUtil::ToFileText(BowTie(3)).substr(0, 64), "does not decrypt"},
        {codec.Encrypt("{\"Level\":"), "parse error"},
        {codec.Encrypt("[1]"), "must be an object"},
        {codec.Encrypt(R"({"Lines":[{"Index":"a"}]})"), "Lines[0].Index"},
        {codec.Encrypt(R"({"Points":[{"Position":{"x":1e30}}]})"), "Points[0].Position.x"},
    };
    KnotwhirlFolder folder;
    for (const auto& [text, fault] : cases) {
        // Each case replaces the same file, so every read has to go to the disk again.
        folder.Write(3, text);
        EXPECT_THAT([] { DataUtil::ReadLevel(3); },
                    testing::ThrowsMessage<engine::DataError>(AllOf(HasSubstr("Level3.bytes"), HasSubstr(fault))));
    }
}

} // namespace
