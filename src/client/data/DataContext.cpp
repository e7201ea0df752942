/*
 * Wires the holders of the player's data to one another and to the backend calls they share.
 */
#include "client/data/DataContext.h"

namespace vexa {

// Members are built in the order the class declares them. Inventory gets Profile, and Actions and
// Matchmaker get Tasks, before those are constructed, so their constructors must not read them
// yet.
DataContext::DataContext(Scheduler& scheduler, IBackendClient& backend, ISignInService& signIn, IHttpClient& http,
                         const DataSettings& settings)
    : Api(scheduler, backend),
      Files(settings.DataDirectory, settings.FileKey),
      Title(Api, Files),
      Actions(Api, Tasks, Files),
      Inventory(Profile, Title, Actions),
      Profile(Inventory),
      ProfileChanges(Profile, Inventory, Files),
      Updater(Api, Actions, ProfileChanges),
      Rewards(Profile, Inventory),
      History(Files, scheduler.MainThread()),
      Profiles(Api),
      Friends(Api, Profiles),
      Statistics(Api, scheduler.GetClock(), Profile),
      Authentication(Api, GooglePlayAuth(scheduler, signIn, Api, settings.TitleId), Files, Profile),
      Matchmaker({Api, Actions, ProfileChanges, Profile, http, settings.CommunicatorDomain, Tasks, scheduler}) {}

} // namespace vexa
