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
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Writing the report…</source>
        <translation>Отчёт записывается…</translation>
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
    <name>Report</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>Velomar report</source>
        <translation>Отчёт Velomar</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Prepared by</source>
        <translation>Подготовил</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Prepared with</source>
        <translation>Подготовлено в</translation>
    </message>
    <message>
        <source>Video surveillance plan: recording time, storage and bandwidth</source>
        <translation>План видеонаблюдения: время записи, хранилище и пропускная способность</translation>
    </message>
    <message>
        <source>Recommended from the shipped bitrate tables for low scene complexity: %1.</source>
        <translation>Рекомендовано по поставляемым таблицам битрейта для низкой сложности сцены: %1.</translation>
    </message>
    <message>
        <source>Recommended from the shipped bitrate tables for medium scene complexity: %1.</source>
        <translation>Рекомендовано по поставляемым таблицам битрейта для средней сложности сцены: %1.</translation>
    </message>
    <message>
        <source>Recommended from the shipped bitrate tables for high scene complexity: %1.</source>
        <translation>Рекомендовано по поставляемым таблицам битрейта для высокой сложности сцены: %1.</translation>
    </message>
    <message>
        <source>Recommended from the shipped scene list for the scene chosen: %1.</source>
        <translation>Рекомендовано по поставляемому списку сцен для выбранной сцены: %1.</translation>
    </message>
    <message>
        <source>Typed in by hand: %1.</source>
        <translation>Введено вручную: %1.</translation>
    </message>
    <message>
        <source>Bitrates</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source>The bitrate per channel of each group, as the Devices table shows it.</source>
        <translation>Битрейт на канал для каждой группы, как в таблице «Устройства».</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>A channel writes its bitrate for every hour it records. One kbps recorded for one hour takes 3600 / 8,000,000 GB, divided by 0.997 for the recording&apos;s container and multiplied by 1.024 for the disk&apos;s blocks: about %1 GB. A group needs channels × bitrate (kbps) × hours × %1 GB.</source>
        <translation>Канал записывает свой битрейт каждый час записи. Один кбит/с, записываемый один час, занимает 3600 / 8 000 000 GB, делённые на 0,997 (контейнер записи) и умноженные на 1,024 (блоки диска): около %1 GB. Группе нужно каналы × битрейт (кбит/с) × часы × %1 GB.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>A TB is 1000 GB. A week is 7 days and a month 30 days. The bandwidth counts 1024 kbps to the Mbps and 1024 Mbps to the Gbps.</source>
        <translation>1 TB — это 1000 GB. Неделя — 7 дней, месяц — 30 дней. В пропускной способности 1 Мбит/с — это 1024 кбит/с, 1 Гбит/с — 1024 Мбит/с.</translation>
    </message>
    <message>
        <source>Hours per day</source>
        <translation>Часов в сутки</translation>
    </message>
    <message>
        <source>“%1” assumes %2 h of recording a day. “%3” assumes %4 h a day, for %5.</source>
        <translation>«%1»: запись %2 ч в сутки. «%3»: %4 ч в сутки в течение %5.</translation>
    </message>
    <message>
        <source>Groups counted</source>
        <translation>Учитываемые группы</translation>
    </message>
    <message>
        <source>Recording time and disk space count the groups that record (recording, or recording and live view); the bandwidth counts the groups that are watched live (live view, or recording and live view).</source>
        <translation>Время записи и объём диска учитывают группы, которые записываются (запись или просмотр и запись); пропускная способность — группы, которые смотрят в реальном времени (просмотр или просмотр и запись).</translation>
    </message>
    <message>
        <source>on events, %1 % of the time</source>
        <translation>по событиям, %1 % времени</translation>
    </message>
    <message>
        <source>%1 h a day</source>
        <translation>%1 ч в сутки</translation>
    </message>
    <message>
        <source>kept %1 days</source>
        <translation>хранение %1 дн.</translation>
    </message>
    <message>
        <source>live view on a %1 kbps sub-stream</source>
        <translation>просмотр по дополнительному потоку %1 кбит/с</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 more groups have settings of their own.</source>
        <translation>Ещё групп с собственными настройками: %1.</translation>
    </message>
    <message>
        <source>Recording per group</source>
        <translation>Запись по группам</translation>
    </message>
    <message>
        <source>Groups not listed record continuously, for the hours and the archive period above.</source>
        <translation>Группы, которых нет в списке, записываются непрерывно, с часами и сроком хранения, указанными выше.</translation>
    </message>
    <message>
        <source>Assumptions</source>
        <translation>Допущения</translation>
    </message>
    <message>
        <source>Other groups (%1)</source>
        <translation>Другие группы (%1)</translation>
    </message>
    <message>
        <source>Share of the recording bandwidth</source>
        <translation>Доля в битрейте записи</translation>
    </message>
    <message>
        <source>No group records.</source>
        <translation>Ни одна группа не записывается.</translation>
    </message>
    <message>
        <source>Share of the storage</source>
        <translation>Доля в хранилище</translation>
    </message>
    <message>
        <source>Nothing is kept with these settings.</source>
        <translation>При этих настройках ничего не хранится.</translation>
    </message>
    <message>
        <source>Shares by group</source>
        <translation>Доли групп</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Usage: %1 --export-report PLAN OUT.pdf</source>
        <translation>Использование: %1 --export-report ПЛАН ФАЙЛ.pdf</translation>
    </message>
    <message>
        <source>%1: the plan has no channel groups, so there is nothing to report</source>
        <translation>%1: в плане нет групп каналов, поэтому отчёт пуст</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
</context>
<context>
    <name>ReportDetailsDialog</name>
    <message>
        <source>Report details</source>
        <translation>Данные отчёта</translation>
    </message>
    <message>
        <source>Shown on the report&apos;s first page; the project&apos;s name also heads every page. Empty fields are left out.</source>
        <translation>Выводятся на первой странице отчёта; название проекта — ещё и вверху каждой страницы. Пустые поля не выводятся.</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Проект:</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Объект:</translation>
    </message>
    <message>
        <source>Prepared by:</source>
        <translation>Подготовил:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Далее</translation>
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
