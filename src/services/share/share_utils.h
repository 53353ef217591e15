#pragma once

#include "engine/render/picture.h"
#include "platform/providers/share_sheet.h"

// Hands a picture and its words to the share sheet.
namespace Common::Share::ShareUtils {

void ShareFacebook(std::string subject, std::string text, const engine::Picture& picture, platform::ShareCallback done);
void ShareTwitter(std::string subject, std::string text, const engine::Picture& picture, platform::ShareCallback done);
// The player chooses the app.
void ShareNormal(std::string subject, std::string text, const engine::Picture& picture, platform::ShareCallback done);

} // namespace Common::Share::ShareUtils
