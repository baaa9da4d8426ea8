#pragma once
// The warnings of the desktop tools, each saying what failed.

namespace tools {

inline constexpr auto kPictureUnreadable = "The picture could not be read !";
inline constexpr auto kWallpaperNotWritten = "The wallpaper file could not be written !";
inline constexpr auto kWallpaperNoTool = "This desktop's wallpaper could not be set: no tool for it was found !";
inline constexpr auto kWallpaperRefused = "The desktop did not accept the new wallpaper !";
inline constexpr auto kNoPrinter = "No printer is installed: print to a PDF file instead ?";
inline constexpr auto kPrintFailed = "The page could not be printed !";

} // namespace tools
