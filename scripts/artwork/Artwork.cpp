/*
 * Lists the pictures to generate: the donation picture, then one icon for each listed size.
 */
#include "Artwork.h"

#include "DonationArtwork.h"
#include "IconArtwork.h"
#include "app/ProgramIdentity.h"

namespace broadsider::artwork {

std::vector<Picture> AllPictures() {
    std::vector<Picture> pictures{{QStringLiteral("DonatePayPal.png"), DrawDonationPicture}};
    for (const int side : ProgramIdentity::IconSizes) {
        // Captures side by value, so each entry later draws its own size.
        pictures.push_back({QStringLiteral("icons/broadsider-%1.png").arg(side), [side] { return DrawIcon(side); }});
    }
    return pictures;
}

}  // namespace broadsider::artwork
