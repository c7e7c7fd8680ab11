/*
 * Forwards every setting and control call to a DeviceRangeSearchThread that it creates and owns.
 * The destructor stops the sweep before deleting that object.
 */
#include "DeviceRangeSearcher.h"

#include "DeviceRangeSearchThread.h"

DeviceRangeSearcher::DeviceRangeSearcher() : m_thread(new DeviceRangeSearchThread())
{
}

DeviceRangeSearcher::~DeviceRangeSearcher()
{
    // Stopping first ends the worker before the thread object it runs on is deleted.
    m_thread->stop();
    delete m_thread;
}

void DeviceRangeSearcher::setPort(std::uint16_t port)
{
    m_thread->setPort(port);
}

void DeviceRangeSearcher::setRepeatCount(std::int32_t count)
{
    m_thread->setRepeatCount(count);
}

void DeviceRangeSearcher::setFilterFlag(bool on)
{
    m_thread->setFilterFlag(on);
}

void DeviceRangeSearcher::setListener(IDeviceSearcherListener* listener)
{
    m_thread->setListener(listener);
}

bool DeviceRangeSearcher::addIPRange(const char* begin, const char* end)
{
    return m_thread->addIPRange(begin, end);
}

void DeviceRangeSearcher::clearIPRanges()
{
    m_thread->clearIPRanges();
}

int DeviceRangeSearcher::start()
{
    return m_thread->start();
}

void DeviceRangeSearcher::stop()
{
    m_thread->stop();
}
