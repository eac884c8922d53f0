<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Velomar</source>
        <translation>Velomar</translation>
    </message>
    <message>
        <source>User Help</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Update Scence</source>
        <translation>Обновить сцены</translation>
    </message>
    <message>
        <source>v3.0.0.1build</source>
        <translation>v3.0.0.1, сборка </translation>
    </message>
    <message>
        <source>20170210003</source>
        <translation>20170210003</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation>Руководство пользователя не найдено.</translation>
    </message>
</context>
<context>
    <name>BandWidthPage</name>
    <message>
        <source>Channel Counts</source>
        <translation>Число каналов</translation>
    </message>
    <message>
        <source>IPC Counts</source>
        <translation>IP-камер</translation>
    </message>
    <message>
        <source>DVR Counts</source>
        <translation>Видеорегистраторов</translation>
    </message>
    <message>
        <source>Total Band Width(%1)</source>
        <translation>Общая полоса (%1)</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Clients watching live view:</source>
        <translation>Клиентов на просмотре:</translation>
    </message>
    <message>
        <source>Uplink headroom:</source>
        <translation>Запас канала:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>BitrateTable</name>
    <message>
        <source>the row has no rates</source>
        <translation>в строке нет значений битрейта</translation>
    </message>
    <message>
        <source>the row has %1 rates, the header %2</source>
        <translation>значений в строке: %1, в заголовке: %2</translation>
    </message>
    <message>
        <source>the rate %1 is negative</source>
        <translation>битрейт %1 отрицательный</translation>
    </message>
    <message>
        <source>the rate &quot;%1&quot; is not a whole number of kbps</source>
        <translation>битрейт «%1» не является целым числом кбит/с</translation>
    </message>
</context>
<context>
    <name>CapacityCalculation</name>
    <message>
        <source>Capacity Calculation :</source>
        <translation>Расчёт ёмкости</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>DataCalculatorPage</name>
    <message>
        <source>Day(s)</source>
        <translation> дн.</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation> нед.</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation> мес.</translation>
    </message>
    <message>
        <source> Day(s)</source>
        <translation> дн.</translation>
    </message>
    <message>
        <source> Week(s)</source>
        <translation> нед.</translation>
    </message>
    <message>
        <source> Month(s)</source>
        <translation> мес.</translation>
    </message>
    <message>
        <source>Months(s)</source>
        <translation> мес.</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>CalTime</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>CalDisk</source>
        <translation>Объём диска</translation>
    </message>
    <message>
        <source>CalBandWith</source>
        <translation>Полоса</translation>
    </message>
    <message>
        <source>set disk size : </source>
        <translation>Объём диска: </translation>
    </message>
    <message>
        <source>record time :</source>
        <translation>Часов записи в сутки:</translation>
    </message>
    <message>
        <source>h</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>set save time:</source>
        <translation>Срок хранения:</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>WEEK</source>
        <translation>Недели</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>Месяцы</translation>
    </message>
    <message>
        <source>record time each day :</source>
        <translation>Часов записи в сутки:</translation>
    </message>
    <message>
        <source>Storage System</source>
        <translation>СХД</translation>
    </message>
</context>
<context>
    <name>DataDisplayPage</name>
    <message>
        <source>Video can be saved:</source>
        <translation>Срок хранения записей:</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>В днях</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>В неделях</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>нед.</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>В месяцах</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>мес.</translation>
    </message>
</context>
<context>
    <name>DeviceAddPage</name>
    <message>
        <source>Gpbs</source>
        <translation>Гбит/с</translation>
    </message>
    <message>
        <source>Mpbs</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <source>Kpbs</source>
        <translation>кбит/с</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear all the channels?</source>
        <translation>Удалить все устройства из списка?</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Device Quantity</source>
        <translation>Каналов</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Frame Rate(fps)</source>
        <translation>Частота кадров (к/с)</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Recommended Bitrate(kbps)</source>
        <translation>Битрейт канала (кбит/с)</translation>
    </message>
    <message>
        <source>Space Given</source>
        <translation>Срок хранения при заданном объёме диска</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Объём диска</translation>
    </message>
    <message>
        <source>Recording Time/day</source>
        <translation>Часов записи в сутки</translation>
    </message>
    <message>
        <source>Recording Time By Day</source>
        <translation>Срок хранения (дни)</translation>
    </message>
    <message>
        <source>Recording Time By Week</source>
        <translation>Срок хранения (недели)</translation>
    </message>
    <message>
        <source>Recording Time By Month</source>
        <translation>Срок хранения (месяцы)</translation>
    </message>
    <message>
        <source>h</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>Time Given</source>
        <translation>Объём диска для заданного срока хранения</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Required Disk Space</source>
        <translation>Требуемый объём диска</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Полоса пропускания</translation>
    </message>
    <message>
        <source>Total device number</source>
        <translation>Всего каналов</translation>
    </message>
    <message>
        <source>Total Band Width</source>
        <translation>Общая полоса</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Экспорт отчёта</translation>
    </message>
    <message>
        <source>File (*.pdf )</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>You didn&apos;t select any files.</source>
        <translation>Файл не выбран, отчёт не сохранён.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Отчёт сохранён.</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>Не удалось сохранить отчёт.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Recording Mode</source>
        <translation>Режим записи</translation>
    </message>
    <message>
        <source>Hours per Day</source>
        <translation>Часов в сутки</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Хранение</translation>
    </message>
    <message>
        <source>Sub-stream (kbps)</source>
        <translation>Доп. поток (кбит/с)</translation>
    </message>
    <message>
        <source>Storage per Day (GB)</source>
        <translation>Объём в сутки (GB)</translation>
    </message>
    <message>
        <source>Required Storage (GB)</source>
        <translation>Требуемый объём (GB)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>Ёмкость диска</translation>
    </message>
    <message>
        <source>Disk Bays</source>
        <translation>Отсеков</translation>
    </message>
    <message>
        <source>RAID</source>
        <translation>RAID</translation>
    </message>
    <message>
        <source>Hot Spares</source>
        <translation>Резервных дисков</translation>
    </message>
    <message>
        <source>Recorder Bandwidth</source>
        <translation>Входящий поток регистратора</translation>
    </message>
    <message>
        <source>Storage System</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Data Disks per Recorder</source>
        <translation>Дисков с данными на регистратор</translation>
    </message>
    <message>
        <source>Usable per Recorder</source>
        <translation>Полезный объём на регистратор</translation>
    </message>
    <message>
        <source>Required Capacity</source>
        <translation>Требуемый объём</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>Регистраторов</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Дисков</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Проблема</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Live-view Clients</source>
        <translation>Клиентов просмотра</translation>
    </message>
    <message>
        <source>Headroom</source>
        <translation>Запас</translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>DeviceEditor</name>
    <message>
        <source>DeviceEditor</source>
        <translation>Редактор устройств</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>Имя канала:</translation>
    </message>
    <message>
        <source>Channel Counts :</source>
        <translation>Число каналов:</translation>
    </message>
    <message>
        <source>Device Type :</source>
        <translation>Тип устройства:</translation>
    </message>
    <message>
        <source>Encode Section :        </source>
        <translation>Режим битрейта:        </translation>
    </message>
    <message>
        <source>Fixed Rate</source>
        <translation>Постоянный битрейт</translation>
    </message>
    <message>
        <source>VarRate</source>
        <translation>Переменный битрейт</translation>
    </message>
    <message>
        <source>View/Recording</source>
        <translation>Просмотр/запись</translation>
    </message>
    <message>
        <source>Live view &amp; Recording</source>
        <translation>Просмотр и запись</translation>
    </message>
    <message>
        <source>Live view</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Encoding Type :</source>
        <translation>Кодек:</translation>
    </message>
    <message>
        <source>Device Resolution :</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Frame Rate :     </source>
        <translation>Частота кадров (к/с):     </translation>
    </message>
    <message>
        <source>Scene Complexity :</source>
        <translation>Сложность сцены:</translation>
    </message>
    <message>
        <source>Notes: For some extremely complex scenarios with lots of details and movements, the bitrate is likely to be far higher than recommended value.</source>
        <translation>Примечание: в очень сложных сценах с множеством деталей и движения битрейт может значительно превышать рекомендуемое значение.</translation>
    </message>
    <message>
        <source>Recommend Rate :</source>
        <translation>Рекомендуемый битрейт:</translation>
    </message>
    <message>
        <source>kbps</source>
        <translation>кбит/с</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Добавить</translation>
    </message>
    <message>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Low: scenarios with limited details, limited movement, e.g. stairway, warehouse, meeting room.</source>
        <translation>Низкая: сцены с небольшим количеством деталей и движения, например лестница, склад, переговорная.</translation>
    </message>
    <message>
        <source>Medium: scenarios with medium details, medium movements, e.g. reception, schoolyard parking lot.</source>
        <translation>Средняя: сцены со средним количеством деталей и движения, например ресепшен, школьная парковка.</translation>
    </message>
    <message>
        <source>High: scenarios with lots of details, lots of movements, or low light, e.g. station, intersection, square.</source>
        <translation>Высокая: сцены с множеством деталей и движения или со слабым освещением, например вокзал, перекрёсток, площадь.</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>No usable bitrate tables were found, so no bitrate can be recommended. Enter it yourself.</source>
        <translation>Пригодные таблицы битрейта не найдены, поэтому рекомендовать битрейт нельзя. Введите его вручную.</translation>
    </message>
    <message>
        <source>A bitrate table row was skipped: %1.</source>
        <translation>Пропущена строка таблицы битрейта: %1.</translation>
    </message>
    <message>
        <source>%1 bitrate table rows were skipped. The first: %2.</source>
        <translation>Пропущено строк таблиц битрейта: %1. Первая: %2.</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Постоянная</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>По событию</translation>
    </message>
    <message>
        <source>Event share:</source>
        <translation>Доля записи:</translation>
    </message>
    <message>
        <source>The share of the day an event recording actually records.</source>
        <translation>Доля суток, в которую запись по событию действительно идёт.</translation>
    </message>
    <message>
        <source>Hours per day:</source>
        <translation>Часов в сутки:</translation>
    </message>
    <message>
        <source>Follow calculator</source>
        <translation>Как в калькуляторе</translation>
    </message>
    <message>
        <source>Retention (days):</source>
        <translation>Хранение (дней):</translation>
    </message>
    <message>
        <source>Sub-stream for live view:</source>
        <translation>Доп. поток для просмотра:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>DeviceInfoManager</name>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
</context>
<context>
    <name>DeviceItemWidget</name>
    <message>
        <source>Counts :</source>
        <translation>Каналов:</translation>
    </message>
    <message>
        <source>Bit Rate :</source>
        <translation>Битрейт:</translation>
    </message>
    <message>
        <source>Resolution :</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Encode Type:</source>
        <translation>Кодек:</translation>
    </message>
    <message>
        <source>Scence Name:</source>
        <translation>Сцена:</translation>
    </message>
</context>
<context>
    <name>FigureText</name>
    <message>
        <source>No RAID</source>
        <translation>Без RAID</translation>
    </message>
    <message>
        <source>100 Mbit/s</source>
        <translation>100 Мбит/с</translation>
    </message>
    <message>
        <source>1 Gbit/s</source>
        <translation>1 Гбит/с</translation>
    </message>
    <message>
        <source>10 Gbit/s</source>
        <translation>10 Гбит/с</translation>
    </message>
    <message>
        <source>more than 10 Gbit/s</source>
        <translation>более 10 Гбит/с</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 TiB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Мбит/с</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>NM_Velomar::DeviceItemWidget</name>
    <message>
        <source>Counts : %1</source>
        <translation>Каналов: %1</translation>
    </message>
    <message>
        <source>Fixted Rate : %1 kbps</source>
        <translation>Пост. битрейт: %1 кбит/с</translation>
    </message>
    <message>
        <source>Frame Rate : %1</source>
        <translation>Частота: %1 к/с</translation>
    </message>
    <message>
        <source>Resolution : %1</source>
        <translation>Разрешение: %1</translation>
    </message>
    <message>
        <source>Encode Type : %1</source>
        <translation>Кодек: %1</translation>
    </message>
    <message>
        <source>Variable Rate : %1 kbps</source>
        <translation>Перем. битрейт: %1 кбит/с</translation>
    </message>
    <message>
        <source>Scene Type : %1</source>
        <translation>Тип сцены: %1</translation>
    </message>
</context>
<context>
    <name>NM_Velomar::WarningDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>RecordingText</name>
    <message>
        <source>Event %1 %</source>
        <translation>По событию %1 %</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Постоянная</translation>
    </message>
    <message>
        <source>%1 h/day</source>
        <translation>%1 ч/сут.</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 сут.</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 сут.</translation>
    </message>
    <message>
        <source>sub-stream %1 kbps</source>
        <translation>доп. поток %1 кбит/с</translation>
    </message>
</context>
<context>
    <name>ScenceSelector</name>
    <message>
        <source>ScenceSelector</source>
        <translation>Выбор сцены</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Get Picture Failure&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Не удалось загрузить изображение&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scence:</source>
        <translation>Сцена:</translation>
    </message>
    <message>
        <source>Get Picture Failure</source>
        <translation>Не удалось загрузить изображение</translation>
    </message>
</context>
<context>
    <name>SizeDisplayPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;%1&lt;/span&gt;&lt;span style=&quot; font-size:16pt; color:#467dd3;&quot;/&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;%2&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;%1&lt;/span&gt;&lt;span style=&quot; font-size:16pt; color:#467dd3;&quot;/&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;%2&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calculate the required disk capacity :</source>
        <translation>Требуемый объём диска:</translation>
    </message>
</context>
<context>
    <name>StorageSystemPage</name>
    <message>
        <source>Recorders and disks</source>
        <translation>Регистраторы и диски</translation>
    </message>
    <message>
        <source>Disk size:</source>
        <translation>Ёмкость диска:</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source>Disk bays per recorder:</source>
        <translation>Отсеков на регистратор:</translation>
    </message>
    <message>
        <source>RAID level:</source>
        <translation>Уровень RAID:</translation>
    </message>
    <message>
        <source>Hot spares per recorder:</source>
        <translation>Резервных дисков на регистратор:</translation>
    </message>
    <message>
        <source>Recorder&apos;s incoming bandwidth:</source>
        <translation>Входящий поток регистратора:</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Мбит/с</translation>
    </message>
    <message>
        <source>Storage system</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Required capacity</source>
        <translation>Требуемый объём</translation>
    </message>
    <message>
        <source>Recording bandwidth</source>
        <translation>Поток записи</translation>
    </message>
    <message>
        <source>Data disks per recorder</source>
        <translation>Дисков с данными на регистратор</translation>
    </message>
    <message>
        <source>Usable per recorder</source>
        <translation>Полезный объём на регистратор</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>Регистраторы</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Data</source>
        <translation>Обновление данных</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Текстовая метка</translation>
    </message>
    <message>
        <source>tip text</source>
        <translation>Текст подсказки</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Экспорт данных</translation>
    </message>
    <message>
        <source>Import Templete</source>
        <translation>Импорт шаблона</translation>
    </message>
    <message>
        <source>Tip: Need to Restart</source>
        <translation>Примечание: требуется перезапуск</translation>
    </message>
    <message>
        <source>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path
</source>
        <translation>Сцена,Кодек,Разрешение,Рекомендуемый битрейт (kbps),Путь к изображению
</translation>
    </message>
    <message>
        <source>Hospital,H.265,720P,1204,D:\secne\hospital1.png
</source>
        <translation>Больница,H.265,720P,1204,D:\secne\hospital1.png
</translation>
    </message>
    <message>
        <source>Hospital,H.264,1080P,2048,D:\secne\hospital2.png
</source>
        <translation>Больница,H.264,1080P,2048,D:\secne\hospital2.png
</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Export Failure.</source>
        <translation>Ошибка экспорта.</translation>
    </message>
    <message>
        <source>Export Success.</source>
        <translation>Экспорт выполнен.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Import Failure.</source>
        <translation>Ошибка импорта.</translation>
    </message>
    <message>
        <source>Import Success, Restart Software to Work.</source>
        <translation>Импорт выполнен. Перезапустите программу.</translation>
    </message>
</context>
<context>
    <name>VelomarMainPage</name>
    <message>
        <source>Velomar</source>
        <translation>Velomar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Exit the Velomar software?</source>
        <translation>Выйти из программы Velomar?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>The language could not be saved to %1.</source>
        <translation>Не удалось сохранить язык в %1.</translation>
    </message>
    <message>
        <source>Velomar needs to restart to switch to %1. The devices in the list will not be kept: export them first if you need them. Restart now?</source>
        <translation>Чтобы перейти на язык «%1», Velomar перезапустится. Устройства из списка не сохранятся: при необходимости сначала экспортируйте их. Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Velomar needs to restart to switch to %1. Restart now?</source>
        <translation>Чтобы перейти на язык «%1», Velomar перезапустится. Перезапустить сейчас?</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListBorder</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;NO DEVICE, &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please Add Device!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;Нет устройств. &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Добавьте устройство!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>apt::ToolsApplication</name>
    <message>
        <source>Hint</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Разрешение экрана меньше 1024*768. Всё равно запустить программу?</translation>
    </message>
    <message>
        <source>Velomar is already running.</source>
        <translation>Программа Velomar уже запущена.</translation>
    </message>
    <message>
        <source>Velomar</source>
        <translation>Velomar</translation>
    </message>
    <message>
        <source>Velomar could not be restarted. Start it again to use the new language.</source>
        <translation>Не удалось перезапустить Velomar. Запустите программу снова, чтобы сменить язык.</translation>
    </message>
</context>
<context>
    <name>engine::ReadError</name>
    <message>
        <source>column &apos;%1&apos;: </source>
        <translation>столбец «%1»: </translation>
    </message>
</context>
<context>
    <name>engine::Recording</name>
    <message>
        <source>A recorder needs at least one disk bay.</source>
        <translation>Регистратору нужен хотя бы один отсек для диска.</translation>
    </message>
    <message>
        <source>The hot spares leave no disk for recordings.</source>
        <translation>Резервные диски не оставляют дисков для записи.</translation>
    </message>
    <message>
        <source>The disk size must be at least 1 TB.</source>
        <translation>Ёмкость диска должна быть не меньше 1 TB.</translation>
    </message>
    <message>
        <source>A recorder&apos;s incoming bandwidth must be at least 1 Mbps.</source>
        <translation>Входящий поток регистратора должен быть не меньше 1 Мбит/с.</translation>
    </message>
    <message>
        <source>RAID 1 needs an even number of disks, at least two, besides the hot spares.</source>
        <translation>Для RAID 1 нужно чётное число дисков, не меньше двух, помимо резервных.</translation>
    </message>
    <message>
        <source>RAID 10 needs an even number of disks, at least four, besides the hot spares.</source>
        <translation>Для RAID 10 нужно чётное число дисков, не меньше четырёх, помимо резервных.</translation>
    </message>
    <message>
        <source>RAID 5 needs at least three disks besides the hot spares.</source>
        <translation>Для RAID 5 нужно не меньше трёх дисков помимо резервных.</translation>
    </message>
    <message>
        <source>RAID 6 needs at least four disks besides the hot spares.</source>
        <translation>Для RAID 6 нужно не меньше четырёх дисков помимо резервных.</translation>
    </message>
    <message>
        <source>The site needs more than a million recorders.</source>
        <translation>Объекту нужно больше миллиона регистраторов.</translation>
    </message>
</context>
<context>
    <name>zodiz::BaseDialog</name>
    <message>
        <source>null content</source>
        <translation>Нет содержимого</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>zodiz::BaseTitle</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>zodiz::CDlgAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source> v2.0.0.3</source>
        <translation> v2.0.0.3</translation>
    </message>
    <message>
        <source> Build</source>
        <translation> Build</translation>
    </message>
</context>
<context>
    <name>zodiz::WindowTitle</name>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
</context>
</TS>
