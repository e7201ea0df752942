// Every own error code, grouped by thousands. Included with DORVO_ERROR(name, code) defined.

// Calls, requests and decoding
DORVO_ERROR(InvalidArgument, 1000)
DORVO_ERROR(FunctionResultIsNull, 1001)
DORVO_ERROR(FunctionResultContentIsNull, 1002)
DORVO_ERROR(RequestIsNull, 1003)
DORVO_ERROR(ServerPassSizeError, 1004)
DORVO_ERROR(ServerTrophyRankingCountError, 1005)
DORVO_ERROR(FlatBufferError, 1006)

// Granting and consuming items
DORVO_ERROR(ConsumeItemError, 2000)
DORVO_ERROR(GrantItemError, 2001)
DORVO_ERROR(ChestIdNotFound, 2002)

// Store and catalogue
DORVO_ERROR(GetStoreError, 3000)
DORVO_ERROR(GetCatalogError, 3001)
DORVO_ERROR(ReadInventoryActionError, 3002)

// Player data
DORVO_ERROR(GetUserInventoryError, 4000)
DORVO_ERROR(GetUserDataError, 4001)
DORVO_ERROR(GetStatisticError, 4002)
DORVO_ERROR(GetUsernameError, 4003)
DORVO_ERROR(UserDataValidationError, 4004)
DORVO_ERROR(GetPlayerFilesError, 4005)
DORVO_ERROR(GetPlayerObjectsError, 4006)
DORVO_ERROR(GetTargetPlayerProfileError, 4007)
DORVO_ERROR(GetUserAccountInfoError, 4008)
DORVO_ERROR(GetTitleFilesError, 4009)
DORVO_ERROR(SetDisplayNameError, 4010)
DORVO_ERROR(SetAvatarUrlError, 4011)
DORVO_ERROR(SetDefaultDataError, 4012)
DORVO_ERROR(SetObjectDataError, 4013)
DORVO_ERROR(SetFileError, 4014)

// Teams
DORVO_ERROR(UpdateTeamError, 5001)

// Purchases
DORVO_ERROR(ShopIsExpired, 6001)
DORVO_ERROR(ItemIdNotFound, 6002)
DORVO_ERROR(ItemAlreadyPurchased, 6003)
DORVO_ERROR(ShopTypeError, 6004)
DORVO_ERROR(ShopIndexOutOfRange, 6005)
DORVO_ERROR(InsufficientFunds, 6006)
DORVO_ERROR(RunInventoryOperationsError, 6007)
DORVO_ERROR(StandardStoreIsNull, 6008)

// Marbles
DORVO_ERROR(MarbleShopIndexOutOfRange, 7001)
DORVO_ERROR(MarbleGrantTakeError, 7002)
DORVO_ERROR(MarbleItemNotFoundInShop, 7003)
DORVO_ERROR(MarbleNotFoundInStock, 7004)
DORVO_ERROR(NotEnoughMarbles, 7005)

// Title data
DORVO_ERROR(GetTitleDataError, 9001)

// Pass road
DORVO_ERROR(UnlockPassGrantTakeError, 10001)
DORVO_ERROR(PassLengthError, 10002)
DORVO_ERROR(NotEnoughPassPoints, 10003)
DORVO_ERROR(WritePlayerPassDataFailure, 10004)
DORVO_ERROR(AlreadyUnlocked, 10005)
DORVO_ERROR(OldPlayerPassId, 10006)
DORVO_ERROR(NoPassDetected, 10007)

// Friends
DORVO_ERROR(GetFriendError, 11001)
DORVO_ERROR(AddFriendError, 11002)
DORVO_ERROR(AlreadyInvitedThisPlayer, 11003)
DORVO_ERROR(AlreadyFriends, 11004)
DORVO_ERROR(PlayerHasMaxFriends, 11005)
DORVO_ERROR(TargetHasMaxFriends, 11006)
DORVO_ERROR(PlayerHitsEndMax, 11007)
DORVO_ERROR(TargetHitReceiveMax, 11008)
DORVO_ERROR(UpdateFriendDataError, 11009)
DORVO_ERROR(TargetDidNotSendInvitation, 11010)
DORVO_ERROR(PlayerDidNotReceiveInvitation, 11011)
DORVO_ERROR(NotFriends, 11012)
DORVO_ERROR(RemoveFriendError, 11013)
DORVO_ERROR(PlayFabIdsAreIdentical, 11014)

// Card upgrades
DORVO_ERROR(TravelerNotFound, 12001)
DORVO_ERROR(InsufficientLevelPoints, 12002)
DORVO_ERROR(AlreadyMaxLevel, 12003)
DORVO_ERROR(UpgradeTravelerError, 12004)

// Trophy road
DORVO_ERROR(NotEnoughTrophyPoints, 13001)
DORVO_ERROR(WriteTrophyDataFailure, 13002)
DORVO_ERROR(UnlockTrophyGrantTakeError, 13003)
DORVO_ERROR(UpdateStatisticFailure, 13004)

// Gifts
DORVO_ERROR(GiftIdIsNull, 14001)
DORVO_ERROR(GetGiftDataError, 14002)
DORVO_ERROR(GiftIdDoesNotExistInList, 14003)
DORVO_ERROR(UpdateGiftDataError, 14004)
DORVO_ERROR(OpenGiftGrantError, 14005)

// Display names
DORVO_ERROR(NameIsProfanity, 15001)
DORVO_ERROR(NameContainsProfanity, 15002)

// Sign-in
DORVO_ERROR(GoogleAuthenticationFailed, 16001)

// Matchmaking
DORVO_ERROR(PlayerIsAlreadyMatchmaking, 17001)
DORVO_ERROR(FailedToSetMatchState, 17002)
DORVO_ERROR(PlayerPositionError, 17003)
DORVO_ERROR(FailedToCreateInternalTicket, 17004)
DORVO_ERROR(FailedToGetInternalTicket, 17005)
DORVO_ERROR(FailedToCancelInternalTicket, 17006)
