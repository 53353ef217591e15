/*
 * Encodes a picture as PNG and passes it with its words and callback to the platform's share
 * sheet. The public functions build the same request and differ only in the file name and the app
 * they ask for.
 */
#include "services/share/share_utils.h"

#include "framework/locator/locator.h"

namespace Common::Share::ShareUtils {
namespace {

void Share(const platform::ShareRequest& request) {
    Orvane::Manager::Get<platform::ShareSheet>()->Share(request);
}

} // namespace

void ShareFacebook(std::string subject, std::string text, const engine::Picture& picture,
                   platform::ShareCallback done) {
    // The request carries encoded bytes, not the picture itself. The last text is the Android
    // package name of the wanted app.
    Share({"facebook_image.png", EncodePng(picture), subject, text, "com.facebook.katana", done});
}

void ShareTwitter(std::string subject, std::string text, const engine::Picture& picture, platform::ShareCallback done) {
    Share({"twitter_image.png", EncodePng(picture), subject, text, "com.twitter.android", done});
}

void ShareNormal(std::string subject, std::string text, const engine::Picture& picture, platform::ShareCallback done) {
    Share({"image.png", EncodePng(picture), subject, text, "", done});
}

} // namespace Common::Share::ShareUtils
