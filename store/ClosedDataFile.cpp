#include "store/ClosedDataFile.h"

#include "store/DataFileLock.h"

namespace pelmora {

ClosedDataFile::ClosedDataFile(const ReportEntry* report, std::string path, std::shared_ptr<DataFileLock> lock)
    : report_(report), path_(std::move(path)), lock_(std::move(lock))
{
}

ReportChoice ClosedDataFile::Choice() const
{
    // The report may keep its choice longer than the request holds the
    // folder: it must not keep the folder held.
    return {report_, path_, [lock = std::weak_ptr<DataFileLock>(lock_)] {
                if (const std::shared_ptr<DataFileLock> held = lock.lock()) held->Release();
            }};
}

void ClosedDataFile::Release()
{
    if (lock_) lock_->Release();
}

} // namespace pelmora
