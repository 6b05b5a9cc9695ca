#pragma once

#include <QImage>

namespace broadsider::artwork {

// The About window's donation button picture, "DonatePayPal.png".
QImage DrawDonationPicture();

}  // namespace broadsider::artwork
