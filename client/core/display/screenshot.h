#pragma once
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/surface.h"

inline constexpr int SCREENSHOT_JPEG_QUALITY = 90;

// Where screenshots go, absolute: the folder the "CaptureFolder" setting names (relative to
// the program folder unless absolute), else "Capture" beside the program folder.
std::filesystem::path GetCaptureFolder();

// "Corvantile_%Y%m%d_%H%M%S.jpg" of a local time.
std::string ScreenshotFileName(const std::tm& localTime);

// Writes the picture as a JPEG file called `name` in `folder`, which is made when missing.
// A name already taken gets "_2", "_3", ... before its extension, so no shot replaces another.
// 1 with the name used in `written`, else 0 and no file, not even a partial one.
int WriteScreenshotJpeg(const plat::Surface& picture, const std::filesystem::path& folder,
                        const std::string& name, std::string* written);

// The main window's picture as the player sees it (the frame with its edit boxes and the
// dialogs over it, at 1024x768 in full screen too) into the capture folder.
int SaveScreenshotJpeg(const char* name, std::string* written = nullptr);
