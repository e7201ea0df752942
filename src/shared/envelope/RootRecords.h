#pragma once

#include "shared/player/FlatGetDataResult.h"
#include "shared/player/PlayerObjects.h"
#include "shared/player/ProfilePictureStock.h"
#include "shared/records/MatchReplayEntry.h"
#include "shared/rewards/PassRoad.h"
#include "shared/rewards/TitleGiftData.h"
#include "shared/rewards/TrophyRoad.h"
#include "shared/store/MarbleStock.h"
#include "shared/store/TitleShopData.h"

/// Expands `ROOT(type)` for each record that can have an envelope of its own.
#define VEXA_ROOT_RECORDS(ROOT)                                                                                        \
    ROOT(FlatGetDataResult)                                                                                            \
    ROOT(EntityItemInstance)                                                                                           \
    ROOT(StandardStore)                                                                                                \
    ROOT(MarbleStock)                                                                                                  \
    ROOT(ProfilePictureStock)                                                                                          \
    ROOT(PassRoadInfo)                                                                                                 \
    ROOT(TrophyRoadInfo)                                                                                               \
    ROOT(GiftMailBox)                                                                                                  \
    ROOT(TitleGiftData)                                                                                                \
    ROOT(TitlePassData)                                                                                                \
    ROOT(TitleShopData)                                                                                                \
    ROOT(TitleTrophyData)                                                                                              \
    ROOT(PlayerObject0)                                                                                                \
    ROOT(PlayerObject1)                                                                                                \
    ROOT(PlayerObject2)                                                                                                \
    ROOT(MatchHistoryEntry)
