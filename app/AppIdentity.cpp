/*
 * Hands an identity's four texts, each read as UTF-8, to Qt's application-wide settings; a later
 * call replaces what an earlier one set.
 */
#include "AppIdentity.h"

#include <QGuiApplication>

namespace broadsider {

void PublishIdentity(const AppIdentity& identity) {
    QCoreApplication::setOrganizationName(QString::fromUtf8(identity.CompanyName));
    QCoreApplication::setApplicationName(QString::fromUtf8(identity.ApplicationName));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(identity.VersionText));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(identity.DesktopFileName));
}

}  // namespace broadsider
