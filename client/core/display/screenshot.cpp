/*
 * Encodes a picture as JPEG and writes it under a name not yet taken in the capture folder.
 * SaveScreenshotJpeg fetches the shown frame and the folder, then leaves encoding, folder creation
 * and numbering to WriteScreenshotJpeg. ScreenshotFileName is separate: the caller builds the name
 * and passes it in.
 */
#include "core/display/screenshot.h"

#include <system_error>
#include <vector>

#include "core/app/reg_key_holder.h"
#include "core/display/ddraw_screen.h"
#include "platform/jpeg_file.h"
#include "platform/new_file.h"
#include "platform/paths.h"

namespace {

// More shots than this within one second are not told apart.
constexpr int kMaxNameTries = 100;

// "a.jpg" stays as it is for 1 and becomes "a_2.jpg" for 2.
std::string NumberedName(const std::string& name, int number) {
    if (number == 1) return name;
    const std::filesystem::path path(name);
    return path.stem().string() + "_" + std::to_string(number) + path.extension().string();
}

}  // namespace

std::filesystem::path GetCaptureFolder() {
    CRegKeyHolder key;
    key.Open();
    const std::string named = key.GetString("CaptureFolder", "");
    const std::filesystem::path program = plat::programFolder();
    // The path operator drops the program folder when the named one is absolute.
    const std::filesystem::path folder =
        named.empty() ? program / ".." / "Capture" : program / named;
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    // Resolves the ".." by text alone, so the folder need not exist yet.
    return (ec ? folder : absolute).lexically_normal();
}

std::string ScreenshotFileName(const std::tm& localTime) {
    char stamp[32];
    // On a 0 return the buffer's contents are unspecified, so it is made an empty string before
    // use.
    if (std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &localTime) == 0) stamp[0] = '\0';
    return std::string("Corvantile_") + stamp + ".jpg";
}

int WriteScreenshotJpeg(const plat::Surface& picture, const std::filesystem::path& folder,
                        const std::string& name, std::string* written) {
    const std::vector<std::uint8_t> jpeg = plat::encodeJpeg(picture, SCREENSHOT_JPEG_QUALITY);
    // Encoding comes before the folder is made, so a failed one leaves no empty folder behind.
    if (jpeg.empty()) return 0;
    std::error_code ec;
    // The error is not looked at here: without a folder the write below fails and returns 0.
    std::filesystem::create_directories(folder, ec);
    for (int number = 1; number <= kMaxNameTries; ++number) {
        const std::string candidate = NumberedName(name, number);
        switch (plat::writeNewFile(folder / candidate, jpeg)) {
            case plat::NewFileResult::Written:
                if (written != nullptr) *written = candidate;
                return 1;
            case plat::NewFileResult::Exists:
                continue;
            case plat::NewFileResult::Failed:
                return 0;
        }
    }
    return 0;
}

int SaveScreenshotJpeg(const char* name, std::string* written) {
    // The null test must come first, since name is turned into a std::string below.
    if (name == nullptr || gDDrawScreen == nullptr) return 0;
    const plat::Presenter* presenter = gDDrawScreen->GetPresenter();
    if (presenter == nullptr) return 0;
    return WriteScreenshotJpeg(presenter->shownFrame(), GetCaptureFolder(), name, written);
}
