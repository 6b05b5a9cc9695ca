#pragma once

#include "app/BroadsiderVersion.h"
#include "app/ProgramIdentity.h"

namespace broadsider {

enum class ReleaseStage { Development, Alpha, Beta, Final };

// Who made the program and which version it is. The About window shows the version the
// application carries.
struct AppIdentity {
    int MajorVersion;
    int MinorVersion;
    int BugVersion;
    int NonReleaseVersion;
    ReleaseStage Stage;
    const char* CompanyName;
    const char* VersionText;
    const char* ApplicationName;
    const char* DesktopFileName;  // the desktop entry, icon and AppStream id
};

inline constexpr AppIdentity BroadsiderIdentity{BroadsiderVersion::Major,      BroadsiderVersion::Minor,
                                                BroadsiderVersion::Patch,      BroadsiderVersion::NonRelease,
                                                ReleaseStage::Final,           ProgramIdentity::Organisation,
                                                BroadsiderVersion::Text,       ProgramIdentity::ApplicationName,
                                                ProgramIdentity::ApplicationId};

// Hands the identity to the toolkit: organisation and application name, version, and
// the desktop entry that window managers match the windows to.
void PublishIdentity(const AppIdentity& identity);

}  // namespace broadsider
