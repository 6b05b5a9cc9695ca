#pragma once

// The maker's addresses shown and opened by the About and licence windows. They are
// the program's only settings; everything else is fixed.
namespace broadsider::MakerSettings {

inline constexpr char WebSite[] = "https://vantor-software.example";
inline constexpr char DonationPage[] = "https://vantor-software.example/donate";
inline constexpr char SupportEmail[] = "support@vantor-software.example";

}  // namespace broadsider::MakerSettings
