#include "local-services/backend/BackendContext.h"

namespace vexa::services {

BackendContext::BackendContext(const std::filesystem::path& databaseFile, TitleContent title, const Clock& clock,
                               Chances& chances)
    : Time(clock), Chance(chances), Title(std::move(title)), Store(databaseFile) {
    Store.Execute("DELETE FROM title WHERE content_hash != ?", Title.Fingerprint);
    Store.Execute("INSERT OR IGNORE INTO title VALUES (?, ?)", Title.Fingerprint, Now().time_since_epoch().count());

    Rows upload = Store.Query("SELECT uploaded_at FROM title");
    upload.Next();
    TitleUploadTime = std::chrono::sys_seconds(std::chrono::seconds(upload.Integer(0)));
}

} // namespace vexa::services
