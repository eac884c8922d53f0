<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 The Velomar developers</source>
        <translation>© 2026 Разработчики Velomar</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.</source>
        <translation>Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней &lt;https://gnu.org/licenses/gpl.html&gt;.</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <translation>Это свободная программа: вы можете изменять и распространять её.</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>НИКАКИХ ГАРАНТИЙ в пределах, допустимых законом.</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL version 3 or later</source>
        <translation>Свободная программа под лицензией GNU GPL версии 3 или более поздней</translation>
    </message>
</context>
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
        <source>Hint</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation>Руководство пользователя не найдено.</translation>
    </message>
    <message>
        <source>Update Scene</source>
        <translation>Обновить сцены</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <translation>Версия %1, сборка %2</translation>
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
    <name>BrandingDialog</name>
    <message>
        <source>Company Branding</source>
        <translation>Фирменный стиль компании</translation>
    </message>
    <message>
        <source>Your company as every report shows it, on the first page and in each page&apos;s header. Kept for every plan; empty fields are left out.</source>
        <translation>Ваша компания так, как её показывает каждый отчёт: на первой странице и в заголовке каждой страницы. Сохраняется для всех планов; пустые поля не выводятся.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Company name</source>
        <translation>Название компании</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Компания:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Address lines</source>
        <translation>Строки адреса</translation>
    </message>
    <message>
        <source>Street
Town and postcode</source>
        <translation>Улица
Город и индекс</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Контакты:</translation>
    </message>
    <message>
        <source>Contact lines</source>
        <translation>Строки контактов</translation>
    </message>
    <message>
        <source>Phone
Mail or web address</source>
        <translation>Телефон
Эл. почта или сайт</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>Выбрать логотип…</translation>
    </message>
    <message>
        <source>A PNG or SVG file of at most %1 MB; a copy is kept in your data folder, so the report does not depend on where the file is.</source>
        <translation>Файл PNG или SVG не больше %1 МБ; его копия хранится в вашей папке данных, поэтому отчёт не зависит от того, где лежит файл.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Убрать логотип</translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation>Логотип:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Your company branding could not be read in full; saving replaces it.
%1</source>
        <translation>Фирменный стиль компании прочитан не полностью; сохранение заменит его.
%1</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Нет логотипа</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>Выбор логотипа</translation>
    </message>
    <message>
        <source>Logos (*.png *.svg);;All files (*)</source>
        <translation>Логотипы (*.png *.svg);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The logo was not changed.
%1</source>
        <translation>Логотип не изменён.
%1</translation>
    </message>
    <message>
        <source>Your company branding was not saved.
%1</source>
        <translation>Фирменный стиль компании не сохранён.
%1</translation>
    </message>
</context>
<context>
    <name>BrandingSettings</name>
    <message>
        <source>%1 is too large for a logo (%2 MB); a logo may be at most %3 MB.</source>
        <translation>%1 слишком велик для логотипа (%2 МБ); логотип может занимать не больше %3 МБ.</translation>
    </message>
    <message>
        <source>%1 is an image of %2 × %3 pixels; a logo may be at most %4 pixels on a side.</source>
        <translation>%1 — изображение размером %2 × %3 пикселей; у логотипа не больше %4 пикселей по каждой стороне.</translation>
    </message>
    <message>
        <source>%1 is a PNG image that could not be read: %2</source>
        <translation>%1 — изображение PNG, которое не удалось прочитать: %2</translation>
    </message>
    <message>
        <source>%1 is an SVG drawing that could not be read.</source>
        <translation>%1 — рисунок SVG, который не удалось прочитать.</translation>
    </message>
    <message>
        <source>%1 is not a PNG or SVG image.</source>
        <translation>%1 — не изображение PNG или SVG.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>%1 could not be read: %2 at character %3</source>
        <translation>Не удалось прочитать %1: %2 в символе %3</translation>
    </message>
    <message>
        <source>%1 could not be read: it holds no settings</source>
        <translation>Не удалось прочитать %1: в нём нет настроек</translation>
    </message>
    <message>
        <source>“%1” is not text</source>
        <translation>«%1» — не текст</translation>
    </message>
    <message>
        <source>“%1” is not a list of lines</source>
        <translation>«%1» — не список строк</translation>
    </message>
    <message>
        <source>“logo” names no logo of this folder</source>
        <translation>«logo» не называет логотип этой папки</translation>
    </message>
    <message>
        <source>%1 could not be read: it is too large</source>
        <translation>Не удалось прочитать %1: файл слишком велик</translation>
    </message>
    <message>
        <source>%1 is not a logo kept in %2</source>
        <translation>%1 — не логотип, хранящийся в %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>The logo could not be copied to %1: %2</source>
        <translation>Не удалось скопировать логотип в %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не удалось записать %1: %2</translation>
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
    <name>ComparePage</name>
    <message>
        <source>%1 kbps</source>
        <translation>%1 кбит/с</translation>
    </message>
    <message>
        <source>Plan and variants</source>
        <translation>План и варианты</translation>
    </message>
    <message>
        <source>Add Variant…</source>
        <translation>Добавить вариант…</translation>
    </message>
    <message>
        <source>At a glance</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Recording bandwidth</source>
        <translation>Поток записи</translation>
    </message>
    <message>
        <source>Live-view bandwidth</source>
        <translation>Поток просмотра</translation>
    </message>
    <message>
        <source>Storage needed</source>
        <translation>Нужный объём</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>Регистраторы</translation>
    </message>
    <message>
        <source>Network uplink</source>
        <translation>Исходящий канал</translation>
    </message>
    <message>
        <source>Network link</source>
        <translation>Сетевой канал</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Коммутаторы</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Общая стоимость</translation>
    </message>
    <message>
        <source>plan: %1</source>
        <translation>план: %1</translation>
    </message>
    <message>
        <source>as the plan</source>
        <translation>как в плане</translation>
    </message>
    <message>
        <source>Add a variant: the plan with some changes, shown beside it</source>
        <translation>Добавить вариант: план с изменениями, показанный рядом с ним</translation>
    </message>
    <message>
        <source>A plan has at most %1 variants.</source>
        <translation>В плане не больше %1 вариантов.</translation>
    </message>
    <message>
        <source>What if? Add a variant (another encoding, fewer days kept, RAID 6, …) and see its figures beside the plan&apos;s. The plan itself stays as it is.</source>
        <translation>А что, если? Добавьте вариант (другой кодек, меньше дней хранения, RAID 6, …) и сравните его показатели с показателями плана. Сам план при этом не меняется.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>%1 of %2 variants. Each figure shows the difference to the plan; the lowest of each row is marked.</source>
        <translation>Вариантов: %1 из %2. Каждый показатель дан как разница с планом; наименьший в строке отмечен.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Plan</source>
        <translation>План</translation>
    </message>
    <message>
        <source>%1: edit, rename, remove or make it the plan</source>
        <translation>%1: изменить, переименовать, удалить или сделать планом</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Переименовать…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Make This the Plan</source>
        <translation>Сделать планом</translation>
    </message>
    <message>
        <source>as planned</source>
        <translation>как в плане</translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation>Группы: %1</translation>
    </message>
    <message>
        <source>The lowest of the row</source>
        <translation>Наименьший в строке</translation>
    </message>
    <message>
        <source>Disks and recorders are counted once the plan or the variant has a storage system (the Storage System tab, or a disk, RAID, bays or recorder change).</source>
        <translation>Диски и регистраторы считаются, когда у плана или варианта задана система хранения (вкладка «Система хранения» или изменение диска, RAID, отсеков или регистратора).</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Add Variant</source>
        <translation>Добавление варианта</translation>
    </message>
    <message>
        <source>Edit Variant</source>
        <translation>Изменение варианта</translation>
    </message>
    <message>
        <source>Rename Variant</source>
        <translation>Переименование варианта</translation>
    </message>
    <message>
        <source>Remove Variant</source>
        <translation>Удаление варианта</translation>
    </message>
    <message>
        <source>%1: some lines of the bill have no price and are left out of the total.</source>
        <translation>%1: у некоторых строк перечня нет цены, они не вошли в итог.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Not workable</source>
        <translation>Неработоспособен</translation>
    </message>
    <message>
        <source>Not workable: %1</source>
        <translation>Неработоспособен: %1</translation>
    </message>
    <message>
        <source>“%1” is not workable: %2</source>
        <translation>«%1» неработоспособен: %2</translation>
    </message>
    <message>
        <source>The plan would lose %1.</source>
        <translation>План потеряет %1.</translation>
    </message>
    <message>
        <source>Make it the plan anyway?</source>
        <translation>Всё равно сделать его планом?</translation>
    </message>
</context>
<context>
    <name>DataCalculatorPage</name>
    <message>
        <source>GB</source>
        <translation>GB</translation>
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
    <message>
        <source>Compare</source>
        <translation>Сравнение</translation>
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
    <message>
        <source>Add Groups</source>
        <translation>Добавить группы</translation>
    </message>
    <message>
        <source>The report was saved, but your company branding could not be read in full, so it lacks part of it.
%1</source>
        <translation>Отчёт сохранён, но фирменный стиль компании прочитан не полностью, поэтому части его в отчёте нет.
%1</translation>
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
        <extra-kind>help</extra-kind>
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
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Medium: scenarios with medium details, medium movements, e.g. reception, schoolyard parking lot.</source>
        <translation>Средняя: сцены со средним количеством деталей и движения, например ресепшен, школьная парковка.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>High: scenarios with lots of details, lots of movements, or low light, e.g. station, intersection, square.</source>
        <translation>Высокая: сцены с множеством деталей и движения или со слабым освещением, например вокзал, перекрёсток, площадь.</translation>
        <extra-kind>help</extra-kind>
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
        <source>Edit Device</source>
        <translation>Изменить устройство</translation>
    </message>
    <message>
        <source>✓ Update</source>
        <translation>✓ Обновить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Enter a name for the channel group.</source>
        <translation>Введите название группы каналов.</translation>
    </message>
    <message>
        <source>Enter a channel count from %1 to %2.</source>
        <translation>Введите число каналов от %1 до %2.</translation>
    </message>
    <message>
        <source>Video standard</source>
        <translation>Стандарт видео</translation>
    </message>
    <message>
        <source>A data file could not be read, so what it lists is missing: %1.</source>
        <translation>Не удалось прочитать файл данных, поэтому его списков нет: %1.</translation>
    </message>
    <message>
        <source>%1 data files could not be read, so what they list is missing. The first: %2.</source>
        <translation>Не удалось прочитать файлов данных: %1, поэтому их списков нет. Первый: %2.</translation>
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
    <name>DeviceListModel</name>
    <message>
        <source>%1 fps</source>
        <translation>%1 к/с</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n канал</numerusform>
            <numerusform>%n канала</numerusform>
            <numerusform>%n каналов</numerusform>
        </translation>
    </message>
    <message>
        <source>scene %1</source>
        <translation>сцена %1</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 кбит/с</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>группа %1</translation>
    </message>
    <message>
        <source>recorder %1</source>
        <translation>регистратор %1</translation>
    </message>
</context>
<context>
    <name>DeviceListView</name>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Enter edits the selected card, Delete removes the selected cards, Ctrl+D duplicates them, Alt+Up and Alt+Down move them</source>
        <translation>Enter изменяет выбранную карточку, Delete удаляет выбранные карточки, Ctrl+D дублирует их, Alt+Up и Alt+Down перемещают их</translation>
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
        <translation>Битрейт: %1 кбит/с</translation>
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
        <translation>Переменный битрейт: %1 кбит/с</translation>
    </message>
    <message>
        <source>Scene Type : %1</source>
        <translation>Тип сцены: %1</translation>
    </message>
    <message>
        <source>recorder %1</source>
        <translation>видеорегистратор %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Bitrate: %1 kbps (typed)</source>
        <translation>Битрейт: %1 кбит/с (вручную)</translation>
    </message>
    <message>
        <source>Variable Rate: %1 kbps (typed)</source>
        <translation>Переменный битрейт: %1 кбит/с (вручную)</translation>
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
    <name>PlanDocument</name>
    <message>
        <source>Add %1</source>
        <translation>Добавить %1</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Изменить %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Удалить %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Groups</source>
        <translation>
            <numerusform>Удалить %n группу</numerusform>
            <numerusform>Удалить %n группы</numerusform>
            <numerusform>Удалить %n групп</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Duplicate %1</source>
        <translation>Дублировать %1</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Groups</source>
        <translation>
            <numerusform>Дублировать %n группу</numerusform>
            <numerusform>Дублировать %n группы</numerusform>
            <numerusform>Дублировать %n групп</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Switch to PAL</source>
        <translation>Переключить на PAL</translation>
    </message>
    <message>
        <source>Switch to NTSC</source>
        <translation>Переключить на NTSC</translation>
    </message>
    <message>
        <source>Change Calculator</source>
        <translation>Изменить параметры расчёта</translation>
    </message>
    <message>
        <source>Change Storage System</source>
        <translation>Изменить систему хранения</translation>
    </message>
    <message>
        <source>Change Network</source>
        <translation>Изменить сеть</translation>
    </message>
    <message>
        <source>Change Report Details</source>
        <translation>Изменить данные отчёта</translation>
    </message>
    <message>
        <source>Change Switches</source>
        <translation>Изменить коммутаторы</translation>
    </message>
    <message>
        <source>Change Quote</source>
        <translation>Изменить смету</translation>
    </message>
    <message>
        <source>Make %1 the Plan</source>
        <translation>Сделать «%1» планом</translation>
    </message>
</context>
<context>
    <name>PlanSession</name>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
</context>
<context>
    <name>PowerPage</name>
    <message>
        <source>PoE switches</source>
        <translation>Коммутаторы PoE</translation>
    </message>
    <message>
        <source>Switch model:</source>
        <translation>Модель коммутатора:</translation>
    </message>
    <message>
        <source>None: no switches are planned. Automatic: the catalogue model that needs the fewest switches.</source>
        <translation>Нет: коммутаторы не планируются. Автоматически: модель каталога, которой нужно меньше всего коммутаторов.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Budgets counted:</source>
        <translation>Расчёт бюджетов:</translation>
    </message>
    <message>
        <source>By PoE class</source>
        <translation>По классу PoE</translation>
    </message>
    <message>
        <source>By measured draw</source>
        <translation>По измеренному потреблению</translation>
    </message>
    <message>
        <source>By PoE class: what each port reserves for its class. By measured draw: what the cameras were measured to draw, their class&apos;s reservation where not measured.</source>
        <translation>По классу PoE: сколько каждый порт резервирует для своего класса. По измеренному потреблению: сколько камеры потребляют по измерению, а где не измерено — резерв их класса.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Budget headroom:</source>
        <translation>Запас бюджета:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>The share of each PoE budget kept free.</source>
        <translation>Доля каждого бюджета PoE, которая остаётся свободной.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Choose a switch model, or Automatic, to place the IP cameras on PoE switches. Until then no switch is planned and every other figure stays as it is.</source>
        <translation>Выберите модель коммутатора или «Автоматически», чтобы разместить IP-камеры на коммутаторах PoE. До этого коммутаторы не планируются, а остальные показатели не меняются.</translation>
    </message>
    <message>
        <source>PoE cameras</source>
        <translation>Камеры PoE</translation>
    </message>
    <message>
        <source>The marked switches&apos; cameras send more than their uplink carries: use a faster uplink or fewer cameras a switch.</source>
        <translation>Камеры отмеченных коммутаторов передают больше, чем пропускает их исходящий канал: выберите более быстрый канал или меньше камер на коммутатор.</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Коммутаторы</translation>
    </message>
    <message>
        <source>PoE power</source>
        <translation>Мощность PoE</translation>
    </message>
    <message>
        <source>PoE ports and their cameras</source>
        <translation>Порты PoE и их камеры</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message numerus="yes">
        <source>%n ports, %1 W, class %2 at most, %3 Gbit/s uplink</source>
        <translation>
            <numerusform>%n порт, %1 Вт, не выше класса %2, канал %3 Гбит/с</numerusform>
            <numerusform>%n порта, %1 Вт, не выше класса %2, канал %3 Гбит/с</numerusform>
            <numerusform>%n портов, %1 Вт, не выше класса %2, канал %3 Гбит/с</numerusform>
        </translation>
    </message>
    <message>
        <source>Chosen automatically</source>
        <translation>Выбрана автоматически</translation>
    </message>
    <message>
        <source>The model gives</source>
        <translation>Модель даёт</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>%1 of the %2 cameras that need a PoE port have one.</source>
        <translation>Порт есть у %1 из %2 камер, которым нужен порт PoE.</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 Вт</translation>
    </message>
</context>
<context>
    <name>PowerSection</name>
    <message>
        <source>Enter a measured draw from %1 to %2 W, or leave it empty.</source>
        <translation>Введите измеренное потребление от %1 до %2 Вт или оставьте поле пустым.</translation>
    </message>
    <message>
        <source>not PoE</source>
        <translation>без PoE</translation>
    </message>
    <message>
        <source>PoE class %1</source>
        <translation>класс PoE %1</translation>
    </message>
    <message>
        <source>%1 W measured</source>
        <translation>%1 Вт (измерено)</translation>
    </message>
    <message>
        <source>Power (PoE)</source>
        <translation>Питание (PoE)</translation>
    </message>
    <message>
        <source>PoE class:</source>
        <translation>Класс PoE:</translation>
    </message>
    <message>
        <source>What each camera&apos;s port reserves on its switch. By type: class 3 for IPC cameras, not PoE for DVR channels.</source>
        <translation>Сколько резервирует порт каждой камеры на своём коммутаторе. По типу: класс 3 для IP-камер, без PoE для каналов DVR.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Measured draw:</source>
        <translation>Измеренное потребление:</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Не измерено</translation>
    </message>
    <message>
        <source>What one camera was measured to draw, %1 to %2 W; used when budgets are counted by measured draw.</source>
        <translation>Сколько потребляет одна камера по измерению, от %1 до %2 Вт; используется, когда бюджеты считаются по измеренному потреблению.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>W</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Not PoE</source>
        <translation>Без PoE</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Класс %1</translation>
    </message>
    <message>
        <source>%1 (by type)</source>
        <translation>%1 (по типу)</translation>
    </message>
    <message>
        <source>Class %1 (%2 W)</source>
        <translation>Класс %1 (%2 Вт)</translation>
    </message>
    <message>
        <source>The cameras take no PoE port: powered otherwise.</source>
        <translation>Камеры не занимают порт PoE: питание подаётся иначе.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Reserves %1 W at the port; the camera may draw up to %2 W.</source>
        <translation>Резервирует %1 Вт на порту; камера может потреблять до %2 Вт.</translation>
        <extra-kind>help</extra-kind>
    </message>
</context>
<context>
    <name>PriceListDialog</name>
    <message>
        <source>Recorder</source>
        <translation>Видеорегистратор</translation>
    </message>
    <message>
        <source>Disk (TB)</source>
        <translation>Диск (ТБ)</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Коммутатор</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Price List</source>
        <translation>Прайс-лист</translation>
    </message>
    <message>
        <source>Your prices, kept for every plan. A plan takes them with “Use My Price List”; a disk is priced by its size in TB.</source>
        <translation>Ваши цены, общие для всех планов. План получает их кнопкой «Применить мои цены»; цена диска задаётся по его объёму в ТБ.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Item</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Цена за ед.</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Добавить строку</translation>
    </message>
    <message>
        <source>Remove Row</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>Import CSV…</source>
        <translation>Импорт CSV…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Экспорт CSV…</translation>
    </message>
    <message>
        <source>Replaces the rows with a CSV file&apos;s (columns item, model, unit_price); Save keeps them.</source>
        <translation>Заменяет строки строками из файла CSV (столбцы item, model, unit_price); «Сохранить» их сохраняет.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Writes the rows to a CSV file.</source>
        <translation>Записывает строки в файл CSV.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Your price list could not be read; saving replaces it.
%1</source>
        <translation>Не удалось прочитать ваш прайс-лист; при сохранении он будет заменён.
%1</translation>
    </message>
    <message>
        <source>Row %1, unit price: %2.</source>
        <translation>Строка %1, цена за ед.: %2.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Строка %1: %2.</translation>
    </message>
    <message>
        <source>Row %1: “%2” has a price in row %3 already.</source>
        <translation>Строка %1: у «%2» уже есть цена в строке %3.</translation>
    </message>
    <message>
        <source>Import Price List</source>
        <translation>Импорт прайс-листа</translation>
    </message>
    <message>
        <source>The price list was not imported; the table is as it was.
%1</source>
        <translation>Прайс-лист не импортирован; таблица осталась прежней.
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n price(s) imported from %1. Save keeps them.</source>
        <translation>
            <numerusform>Из %1 импортирована %n цена. «Сохранить» сохранит её.</numerusform>
            <numerusform>Из %1 импортированы %n цены. «Сохранить» сохранит их.</numerusform>
            <numerusform>Из %1 импортировано %n цен. «Сохранить» сохранит их.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Price List</source>
        <translation>Экспорт прайс-листа</translation>
    </message>
    <message>
        <source>The price list was not exported.
%1</source>
        <translation>Прайс-лист не экспортирован.
%1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Экспортировано в %1.</translation>
    </message>
    <message>
        <source>The price list was not saved.
%1</source>
        <translation>Прайс-лист не сохранён.
%1</translation>
    </message>
    <message>
        <source>Your prices</source>
        <translation>Ваши цены</translation>
    </message>
</context>
<context>
    <name>QuoteLineDialog</name>
    <message>
        <source>Add Quote Line</source>
        <translation>Добавление строки сметы</translation>
    </message>
    <message>
        <source>Edit Quote Line</source>
        <translation>Изменение строки сметы</translation>
    </message>
    <message>
        <source>Licences, cabling, labour…</source>
        <translation>Лицензии, кабели, монтаж…</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>per camera channel</source>
        <translation>на канал камеры</translation>
    </message>
    <message>
        <source>The quantity is multiplied by the plan&apos;s camera channels.</source>
        <translation>Количество умножается на число каналов камер в плане.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Количество:</translation>
    </message>
    <message>
        <source>From the plan&apos;s prices</source>
        <translation>Из цен плана</translation>
    </message>
    <message>
        <source>The price of an item “other” of the same name, once the plan has one.</source>
        <translation>Цена позиции «other» с тем же названием, когда она появится в плане.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Unit price:</source>
        <translation>Цена за ед.:</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Цена:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Give the line a description.</source>
        <translation>Введите описание строки.</translation>
    </message>
    <message>
        <source>The description holds a control character.</source>
        <translation>В описании есть управляющий символ.</translation>
    </message>
    <message>
        <source>Quantity: %1.</source>
        <translation>Количество: %1.</translation>
    </message>
    <message>
        <source>Unit price: %1.</source>
        <translation>Цена за ед.: %1.</translation>
    </message>
</context>
<context>
    <name>QuotePage</name>
    <message>
        <source>Bill of materials</source>
        <translation>Перечень оборудования</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Валюта:</translation>
    </message>
    <message>
        <source>The quote&apos;s currency as an ISO code, such as EUR or USD; empty for the system&apos;s.</source>
        <translation>Валюта сметы — код ISO, например EUR или USD; пусто — валюта системы.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Item</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Кол-во</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Цена за ед.</translation>
    </message>
    <message>
        <source>Nothing to quote yet: set up the storage system or add lines of your own.</source>
        <translation>Пока нечего включать в смету: настройте систему хранения или добавьте свои строки.</translation>
    </message>
    <message>
        <source>Add Line…</source>
        <translation>Добавить строку…</translation>
    </message>
    <message>
        <source>Edit Line…</source>
        <translation>Изменить строку…</translation>
    </message>
    <message>
        <source>Remove Line</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>Use My Price List</source>
        <translation>Применить мои цены</translation>
    </message>
    <message>
        <source>Brings your price list&apos;s prices into this plan; the plan keeps them.</source>
        <translation>Переносит цены из вашего прайс-листа в этот план; план их сохраняет.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Price List…</source>
        <translation>Прайс-лист…</translation>
    </message>
    <message>
        <source>Your own prices, kept for every plan.</source>
        <translation>Ваши собственные цены, общие для всех планов.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Export BOM…</source>
        <translation>Экспорт перечня…</translation>
    </message>
    <message>
        <source>Writes the bill of materials as a CSV file.</source>
        <translation>Записывает перечень оборудования в файл CSV.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>the system&apos;s currency</source>
        <translation>валюта системы</translation>
    </message>
    <message>
        <source>Licences, cabling, labour or anything else the quote needs.</source>
        <translation>Лицензии, кабели, монтаж и всё прочее, что нужно в смете.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>A quote holds at most %1 lines of your own.</source>
        <translation>В смете не больше %1 собственных строк.</translation>
    </message>
    <message>
        <source>%1 per camera channel</source>
        <translation>%1 на канал камеры</translation>
    </message>
    <message>
        <source>Priced as an item “other” of the same name in the plan&apos;s prices.</source>
        <translation>Цена — как у позиции «other» с тем же названием в ценах плана.</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>нет цены</translation>
    </message>
    <message>
        <source>Give the line its own price, or price an item “other” of this name in your price list and use it.</source>
        <translation>Задайте строке собственную цену или укажите цену позиции «other» с этим названием в своём прайс-листе и примените его.</translation>
    </message>
    <message>
        <source>Enter its price in your price list (Price List…), then Use My Price List.</source>
        <translation>Укажите её цену в своём прайс-листе («Прайс-лист…»), затем нажмите «Применить мои цены».</translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation>Итого: %1 %2</translation>
    </message>
    <message>
        <source>Quantities only</source>
        <translation>Только количества</translation>
    </message>
    <message>
        <source>No prices yet: “Use My Price List” brings your prices into the plan.</source>
        <translation>Цен пока нет: «Применить мои цены» перенесёт ваши цены в план.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) without a price, not in the total</source>
        <translation>
            <numerusform>%n строка без цены не входит в итог</numerusform>
            <numerusform>%n строки без цены не входят в итог</numerusform>
            <numerusform>%n строк без цены не входят в итог</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not a currency code; give its three letters, such as EUR or USD, or leave the field empty for the system&apos;s.</source>
        <translation>«%1» — не код валюты; укажите три буквы, например EUR или USD, или оставьте поле пустым для валюты системы.</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Изменить валюту</translation>
    </message>
    <message>
        <source>Add Quote Line</source>
        <translation>Добавить строку сметы</translation>
    </message>
    <message>
        <source>Edit Quote Line</source>
        <translation>Изменить строку сметы</translation>
    </message>
    <message>
        <source>Remove Quote Line</source>
        <translation>Удалить строку сметы</translation>
    </message>
    <message>
        <source>Your price list could not be read; the plan&apos;s prices are as they were.</source>
        <translation>Не удалось прочитать ваш прайс-лист; цены плана остались прежними.</translation>
    </message>
    <message>
        <source>Your price list is empty.</source>
        <translation>Ваш прайс-лист пуст.</translation>
    </message>
    <message>
        <source>Enter your prices with “Price List…”; they are kept in %1.</source>
        <translation>Введите свои цены через «Прайс-лист…»; они хранятся в %1.</translation>
    </message>
    <message>
        <source>The plan has your prices already.</source>
        <translation>В плане уже есть ваши цены.</translation>
    </message>
    <message>
        <source>Update Prices</source>
        <translation>Обновить цены</translation>
    </message>
    <message>
        <source>Your price list was saved. “Use My Price List” brings it into this plan.</source>
        <translation>Ваш прайс-лист сохранён. «Применить мои цены» перенесёт его в этот план.</translation>
    </message>
    <message>
        <source>%1 - bill of materials</source>
        <translation>%1 - перечень оборудования</translation>
    </message>
    <message>
        <source>Export Bill of Materials</source>
        <translation>Экспорт перечня оборудования</translation>
    </message>
    <message>
        <source>The bill of materials was not exported.</source>
        <translation>Перечень оборудования не экспортирован.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Экспортировано в %1.</translation>
    </message>
</context>
<context>
    <name>QuoteText</name>
    <message>
        <source>a number is needed, such as 180 or 49.90</source>
        <translation>нужно число, например 180 или 49.90</translation>
    </message>
    <message>
        <source>“%1” is negative; give a number from 0</source>
        <translation>«%1» — отрицательное число; укажите число от 0</translation>
    </message>
    <message>
        <source>“%1” is not a number; give a number such as 180 or 49.90</source>
        <translation>«%1» — не число; укажите число, например 180 или 49.90</translation>
    </message>
    <message>
        <source>“%1” has more than two decimals</source>
        <translation>в «%1» больше двух десятичных знаков</translation>
    </message>
    <message>
        <source>“%1” is more than %2</source>
        <translation>«%1» больше %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Файлы CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>Файл «%1» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
</context>
<context>
    <name>RecorderListModel</name>
    <message>
        <source>Recorder %1</source>
        <translation>Видеорегистратор %1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Входящий</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation>Группы: %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своя настройка</translation>
    </message>
    <message>
        <source>%1, no limit</source>
        <translation>%1, без ограничения</translation>
    </message>
    <message>
        <source>%1/%2 Mbps</source>
        <translation>%1/%2 Мбит/с</translation>
    </message>
    <message>
        <source>%1/%2 TB</source>
        <translation>%1/%2 ТБ</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
</context>
<context>
    <name>RecorderRowDelegate</name>
    <message>
        <source>Recorder %1</source>
        <translation>Видеорегистратор %1</translation>
    </message>
    <message>
        <source>Disks: %1</source>
        <translation>Дисков: %1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Входящий</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation>Группы: %1</translation>
    </message>
</context>
<context>
    <name>RecordingSection</name>
    <message>
        <source>recorder %1</source>
        <translation>видеорегистратор %1</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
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
        <extra-kind>help</extra-kind>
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
    <message>
        <source>kbps</source>
        <translation>кбит/с</translation>
    </message>
    <message>
        <source>Recorder:</source>
        <translation>Видеорегистратор:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Pin the group to a recorder by its number on the Storage System tab; Automatic places it.</source>
        <translation>Закрепить группу за видеорегистратором по его номеру на вкладке «Система хранения»; «Автоматически» — распределить самостоятельно.</translation>
        <extra-kind>help</extra-kind>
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
        <translation>Канал записывает свой битрейт каждый час записи. Один кбит/с, записываемый один час, занимает 3600 / 8 000 000 ГБ, делённые на 0,997 (контейнер записи) и умноженные на 1,024 (блоки диска): около %1 ГБ. Группе нужно каналы × битрейт (кбит/с) × часы × %1 ГБ.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>A TB is 1000 GB. A week is 7 days and a month 30 days. The bandwidth counts 1024 kbps to the Mbps and 1024 Mbps to the Gbps.</source>
        <translation>1 ТБ — это 1000 ГБ. Неделя — 7 дней, месяц — 30 дней. В пропускной способности 1 Мбит/с — это 1024 кбит/с, 1 Гбит/с — 1024 Мбит/с.</translation>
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
    <message>
        <source>Custom recorders: %1 disk bays and %2 Mbps of incoming bandwidth each, as typed, and no channel limit.</source>
        <translation>Свои видеорегистраторы: у каждого %1 отсеков для дисков и %2 Мбит/с входящего потока, как введено, без ограничения числа каналов.</translation>
    </message>
    <message>
        <source>The recorder model %1 is not in the equipment catalogue.</source>
        <translation>Модели видеорегистратора %1 нет в каталоге оборудования.</translation>
    </message>
    <message>
        <source>The recorder model %1 of the equipment catalogue: %2 channels, %3 Mbps of incoming bandwidth, %4 disk bays, disks of up to %5 TB.</source>
        <translation>Модель видеорегистратора %1 из каталога оборудования: %2 каналов, %3 Мбит/с входящего потока, %4 отсеков для дисков, диски до %5 ТБ.</translation>
    </message>
    <message>
        <source>The recorder model is chosen automatically: of the catalogue models that offer the RAID level and take the disk, the one that needs the fewest recorders, and of those the one with the fewest channels.</source>
        <translation>Модель видеорегистратора выбирается автоматически: из моделей каталога, которые поддерживают этот уровень RAID и принимают этот диск, — та, которой нужно меньше всего регистраторов, а из них — с наименьшим числом каналов.</translation>
    </message>
    <message>
        <source>Chosen: %1, with %2 channels, %3 Mbps of incoming bandwidth, %4 disk bays, disks of up to %5 TB.</source>
        <translation>Выбрана: %1 — %2 каналов, %3 Мбит/с входящего потока, %4 отсеков для дисков, диски до %5 ТБ.</translation>
    </message>
    <message>
        <source>%1 % of each recorder&apos;s incoming bandwidth is kept free: %2 Mbps of %3 Mbps are used.</source>
        <translation>%1 % входящего потока каждого видеорегистратора остаётся свободным: используется %2 из %3 Мбит/с.</translation>
    </message>
    <message>
        <source>No share of the incoming bandwidth is kept in reserve.</source>
        <translation>Входящий поток не резервируется.</translation>
    </message>
    <message>
        <source>The recording groups are placed on recorders of one model (live view only is not placed): every channel on one recorder, none beyond its channels, its incoming bandwidth less the reserve or its usable storage, on as few recorders as these limits allow. A group is split, by whole channels, only where keeping it whole would need another recorder. A group pinned to a recorder stays on it, even beyond a limit; the Recorders table names the problem.</source>
        <translation>Записывающие группы распределяются по видеорегистраторам одной модели (группы только для просмотра не распределяются): каждый канал — на одном регистраторе, ни один регистратор не превышает своё число каналов, входящий поток за вычетом резерва и полезную ёмкость, а регистраторов столько, сколько требуют эти ограничения. Группа делится по целым каналам, только если целиком она потребовала бы ещё один регистратор. Группа, закреплённая за регистратором, остаётся на нём даже сверх ограничения; таблица «Видеорегистраторы» называет проблему.</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>Видеорегистраторы</translation>
    </message>
    <message>
        <source>The switch model %1 is not in the equipment catalogue.</source>
        <translation>Модели коммутатора %1 нет в каталоге оборудования.</translation>
    </message>
    <message>
        <source>Switches of the model %1 of the equipment catalogue: %2 PoE ports, a PoE budget of %3 W, ports of up to PoE class %4 and a %5 Gbit/s uplink.</source>
        <translation>Коммутаторы модели %1 из каталога оборудования: %2 портов PoE, бюджет PoE %3 Вт, порты до класса PoE %4 и исходящий канал %5 Гбит/с.</translation>
    </message>
    <message>
        <source>The switch model is chosen automatically: of the catalogue models, the one that leaves the fewest cameras without a port, then the one that needs the fewest switches, then the one with the fewest ports.</source>
        <translation>Модель коммутатора выбирается автоматически: из моделей каталога — та, при которой меньше всего камер остаётся без порта, затем та, которой нужно меньше всего коммутаторов, затем та, у которой меньше всего портов.</translation>
    </message>
    <message>
        <source>Chosen: %1, with %2 PoE ports, a PoE budget of %3 W, ports of up to PoE class %4 and a %5 Gbit/s uplink.</source>
        <translation>Выбрана: %1 — %2 портов PoE, бюджет PoE %3 Вт, порты до класса PoE %4 и исходящий канал %5 Гбит/с.</translation>
    </message>
    <message>
        <source>class %1: %2 W</source>
        <translation>класс %1: %2 Вт</translation>
    </message>
    <message>
        <source>A port reserves what the camera&apos;s PoE class asks of it under IEEE 802.3af/at/bt: %1.</source>
        <translation>Порт резервирует столько, сколько требует класс PoE камеры по IEEE 802.3af/at/bt: %1.</translation>
    </message>
    <message>
        <source>An IP camera group without a class of its own is class %1; DVR channels take no PoE port.</source>
        <translation>Группа IP-камер без собственного класса относится к классу %1; каналы DVR не занимают порт PoE.</translation>
    </message>
    <message>
        <source>The PoE budgets are counted by measured draw: each camera takes what it was measured to draw, and a camera without a measured draw is counted at its class&apos;s reservation.</source>
        <translation>Бюджеты PoE считаются по измеренному потреблению: каждая камера занимает столько, сколько она потребляет по измерению, а камера без измерения учитывается по резерву своего класса.</translation>
    </message>
    <message>
        <source>The PoE budgets are counted by class reservation: each camera takes its class&apos;s reservation, whatever it draws.</source>
        <translation>Бюджеты PoE считаются по резерву класса: каждая камера занимает резерв своего класса независимо от фактического потребления.</translation>
    </message>
    <message>
        <source>%1 % of each PoE budget is kept free as headroom; the “%2” table gives each budget after it.</source>
        <translation>%1 % каждого бюджета PoE остаётся свободным в качестве запаса; в таблице «%2» указан каждый бюджет за вычетом запаса.</translation>
    </message>
    <message>
        <source>No share of the PoE budgets is kept free.</source>
        <translation>Запас бюджетов PoE не предусмотрен.</translation>
    </message>
    <message>
        <source>Recorders with PoE ports of their own power the cameras they record first, by whole cameras, within their ports and their budget less the headroom, and up to class %1; the other cameras go on switches.</source>
        <translation>Регистраторы с собственными портами PoE в первую очередь питают камеры, которые они записывают, — целыми камерами, в пределах своих портов и бюджета за вычетом запаса и до класса %1; остальные камеры подключаются к коммутаторам.</translation>
    </message>
    <message>
        <source>The cameras of a group stay on one switch where one switch takes them all; otherwise they fill the room left, then new switches.</source>
        <translation>Камеры одной группы остаются на одном коммутаторе, если он вмещает их все; иначе они заполняют оставшееся место, а затем новые коммутаторы.</translation>
    </message>
    <message>
        <source>A switch&apos;s uplink carries the main streams of its cameras (kbps / 1024 to the Mbps), against an uplink of 1000 Mbps to the Gbit/s; a switch whose traffic exceeds its uplink is marked.</source>
        <translation>Исходящий канал коммутатора передаёт основные потоки его камер (кбит/с / 1024 = Мбит/с) при пропускной способности канала 1000 Мбит/с на 1 Гбит/с; коммутатор, трафик которого превышает канал, отмечается.</translation>
    </message>
    <message>
        <source>Network and power</source>
        <translation>Сеть и питание</translation>
    </message>
    <message>
        <source>The unit prices are those the plan was quoted with and keeps, in %1, so the plan gives the same quote wherever it is opened.</source>
        <translation>Цены за единицу — те, с которыми план был рассчитан и которые он хранит, в %1, поэтому план даёт одну и ту же смету, где бы его ни открыли.</translation>
    </message>
    <message>
        <source>Recorders are counted by model, and disks as every bay of every recorder filled: the data disks and the hot spares on lines of their own, by size.</source>
        <translation>Регистраторы считаются по моделям, а диски — так, будто заполнен каждый отсек каждого регистратора: диски с данными и диски горячего резерва — отдельными строками, по объёму.</translation>
    </message>
    <message>
        <source>Switches are counted as the “%1” table places them.</source>
        <translation>Коммутаторы считаются так, как они размещены в таблице «%1».</translation>
    </message>
    <message>
        <source>A line per channel is multiplied by the plan&apos;s camera channels, whatever they are used for.</source>
        <translation>Строка «на канал» умножается на число каналов камер в плане, для чего бы они ни использовались.</translation>
    </message>
    <message>
        <source>A line&apos;s total is its quantity times its unit price; the grand total adds up the lines with a price.</source>
        <translation>Сумма строки — количество, умноженное на цену за единицу; итог складывает строки, у которых есть цена.</translation>
    </message>
    <message>
        <source>No price is set, so the bill shows quantities only.</source>
        <translation>Цены не заданы, поэтому в перечне указаны только количества.</translation>
    </message>
    <message>
        <source>Lines without a price (%1) are left out of the total.</source>
        <translation>Строки без цены (%1) в итог не входят.</translation>
    </message>
    <message>
        <source>Bill of materials</source>
        <translation>Перечень оборудования</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Recording bandwidth (kbps)</source>
        <translation>Поток записи (кбит/с)</translation>
    </message>
    <message>
        <source>Live-view bandwidth (kbps)</source>
        <translation>Поток просмотра (кбит/с)</translation>
    </message>
    <message>
        <source>Storage needed (TB)</source>
        <translation>Нужный объём (ТБ)</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Network uplink (Mbps)</source>
        <translation>Исходящий канал (Мбит/с)</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Коммутаторы</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Общая стоимость</translation>
    </message>
    <message>
        <source>Total cost (%1)</source>
        <translation>Общая стоимость (%1)</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>План</translation>
    </message>
    <message>
        <source>encoding %1</source>
        <translation>кодек %1</translation>
    </message>
    <message>
        <source>resolution %1</source>
        <translation>разрешение %1</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 к/с</translation>
    </message>
    <message>
        <source>low scene complexity</source>
        <translation>низкая сложность сцены</translation>
    </message>
    <message>
        <source>high scene complexity</source>
        <translation>высокая сложность сцены</translation>
    </message>
    <message>
        <source>medium scene complexity</source>
        <translation>средняя сложность сцены</translation>
    </message>
    <message>
        <source>recording on events</source>
        <translation>запись по событиям</translation>
    </message>
    <message>
        <source>recording continuously</source>
        <translation>непрерывная запись</translation>
    </message>
    <message>
        <source>events %1 % of the time</source>
        <translation>события %1 % времени</translation>
    </message>
    <message>
        <source>retention 1 day</source>
        <translation>хранение 1 день</translation>
    </message>
    <message>
        <source>retention %1 days</source>
        <translation>хранение %1 дн.</translation>
    </message>
    <message>
        <source>sub-stream %1 kbps</source>
        <translation>доп. поток %1 кбит/с</translation>
    </message>
    <message>
        <source>%1 TB disks</source>
        <translation>диски %1 ТБ</translation>
    </message>
    <message>
        <source>no RAID</source>
        <translation>без RAID</translation>
    </message>
    <message>
        <source>RAID %1</source>
        <translation>RAID %1</translation>
    </message>
    <message>
        <source>hot spares %1</source>
        <translation>горячий резерв: %1</translation>
    </message>
    <message>
        <source>1 disk bay</source>
        <translation>1 отсек для диска</translation>
    </message>
    <message>
        <source>%1 disk bays</source>
        <translation>отсеков для дисков: %1</translation>
    </message>
    <message>
        <source>recorder chosen automatically</source>
        <translation>регистратор выбран автоматически</translation>
    </message>
    <message>
        <source>custom recorder</source>
        <translation>свой регистратор</translation>
    </message>
    <message>
        <source>recorder %1</source>
        <translation>регистратор %1</translation>
    </message>
    <message>
        <source>1 live-view client</source>
        <translation>1 клиент просмотра</translation>
    </message>
    <message>
        <source>%1 live-view clients</source>
        <translation>клиентов просмотра: %1</translation>
    </message>
    <message>
        <source>network headroom %1 %</source>
        <translation>запас сети %1 %</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>группа %1</translation>
    </message>
    <message>
        <source>groups %1</source>
        <translation>группы %1</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>Under each variant&apos;s figure: its difference to the plan, and that in percent of the plan&apos;s. The lowest figure of each row is in bold on a green ground.</source>
        <translation>Под показателем каждого варианта — его отличие от плана, абсолютное и в процентах от показателя плана. Наименьший показатель каждой строки выделен жирным на зелёном фоне.</translation>
    </message>
    <message>
        <source>*: some lines of the bill have no price and are left out of the total.</source>
        <translation>*: у некоторых строк перечня нет цены, они не вошли в итог.</translation>
    </message>
    <message>
        <source>Problem: %1</source>
        <translation>Проблема: %1</translation>
    </message>
    <message>
        <source>Alternatives</source>
        <translation>Варианты</translation>
    </message>
    <message>
        <source>The plan and its variants</source>
        <translation>План и его варианты</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Монтажная организация</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Network link</source>
        <translation>Сетевой канал</translation>
    </message>
    <message>
        <source>not workable</source>
        <translation>неработоспособен</translation>
    </message>
    <message>
        <source>Not workable: its figures are not an offer.</source>
        <translation>Неработоспособен: его показатели не являются предложением.</translation>
    </message>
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
        <translation>Объём в сутки (ГБ)</translation>
    </message>
    <message>
        <source>Required Storage (GB)</source>
        <translation>Требуемый объём (ГБ)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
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
        <source>Storage System</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Data Disks per Recorder</source>
        <translation>Дисков с данными на регистратор</translation>
    </message>
    <message>
        <source>Recorders</source>
        <comment>storage tables</comment>
        <translation>Регистраторов</translation>
    </message>
    <message>
        <source>Disks</source>
        <comment>storage tables</comment>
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
        <source>Link</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Recorder Model</source>
        <translation>Модель видеорегистратора</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1 (автоматически)</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Видеорегистратор</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Incoming (Mbps)</source>
        <translation>Входящий поток (Мбит/с)</translation>
    </message>
    <message>
        <source>Storage (TB)</source>
        <translation>Хранилище (ТБ)</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Проблемы</translation>
    </message>
    <message>
        <source>%1: %2 ch</source>
        <translation>%1: %2 кан.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своя настройка</translation>
    </message>
    <message>
        <source>PoE Ports</source>
        <translation>Порты PoE</translation>
    </message>
    <message>
        <source>Switch Model</source>
        <translation>Модель коммутатора</translation>
    </message>
    <message>
        <source>PoE Budget</source>
        <translation>Бюджет PoE</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Камеры</translation>
    </message>
    <message>
        <source>PoE Total (W)</source>
        <translation>PoE всего (Вт)</translation>
    </message>
    <message>
        <source>By measured draw</source>
        <translation>По измеренному потреблению</translation>
    </message>
    <message>
        <source>By PoE class reservation</source>
        <translation>По резерву класса PoE</translation>
    </message>
    <message>
        <source>Cameras without a Port</source>
        <translation>Камеры без порта</translation>
    </message>
    <message>
        <source>Network and Power</source>
        <translation>Сеть и питание</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Коммутатор</translation>
    </message>
    <message>
        <source>Ports Used</source>
        <translation>Занято портов</translation>
    </message>
    <message>
        <source>PoE (W)</source>
        <translation>PoE (Вт)</translation>
    </message>
    <message>
        <source>Uplink (Mbps)</source>
        <translation>Канал (Мбит/с)</translation>
    </message>
    <message>
        <source>Groups: Cameras</source>
        <translation>Группы: камеры</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Recorder %1</source>
        <translation>Регистратор %1</translation>
    </message>
    <message>
        <source>Uplink exceeded</source>
        <translation>Канал перегружен</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Unit Price (%1)</source>
        <translation>Цена за ед. (%1)</translation>
    </message>
    <message>
        <source>Total (%1)</source>
        <translation>Сумма (%1)</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Перечень оборудования</translation>
    </message>
    <message>
        <source>Prices are not set: the bill shows quantities only.</source>
        <translation>Цены не заданы: в перечне указаны только количества.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Grand Total (%1)</source>
        <translation>Итого (%1)</translation>
    </message>
    <message>
        <source>Lines without a price: %1 of %2; the total leaves them out.</source>
        <translation>Позиций без цены: %1 из %2; в итог они не входят.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Disk Size (TB)</source>
        <translation>Ёмкость диска (ТБ)</translation>
    </message>
    <message>
        <source>Recorder Bandwidth (Mbps)</source>
        <translation>Входящий поток регистратора (Мбит/с)</translation>
    </message>
    <message>
        <source>Reserve (%)</source>
        <translation>Резерв (%)</translation>
    </message>
    <message>
        <source>Usable per Recorder (TB / TiB)</source>
        <translation>Полезный объём на регистратор (ТБ / ТиБ)</translation>
    </message>
    <message>
        <source>Required Capacity (TB)</source>
        <translation>Требуемый объём (ТБ)</translation>
    </message>
    <message>
        <source>Headroom (%)</source>
        <translation>Запас (%)</translation>
    </message>
    <message>
        <source>Utilisation (%)</source>
        <translation>Загрузка (%)</translation>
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
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n неделя</numerusform>
            <numerusform>%n недели</numerusform>
            <numerusform>%n недель</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n месяц</numerusform>
            <numerusform>%n месяца</numerusform>
            <numerusform>%n месяцев</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a week</source>
        <translation>меньше недели</translation>
    </message>
    <message>
        <source>less than a month</source>
        <translation>меньше месяца</translation>
    </message>
    <message>
        <source>All changes apply.</source>
        <translation>Все изменения применимы.</translation>
    </message>
    <message>
        <source>Recorders</source>
        <comment>recorder table caption</comment>
        <translation>Регистраторы</translation>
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
    <message>
        <source>no bitrate tables in %1: the data files belong beside the program</source>
        <translation>в %1 нет таблиц битрейта: файлы данных должны лежать рядом с программой</translation>
    </message>
    <message>
        <source>the company branding is not complete in this report: %1</source>
        <translation>фирменный стиль компании в этом отчёте неполон: %1</translation>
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
        <extra-kind>help</extra-kind>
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
    <message>
        <source>Recorder model:</source>
        <translation>Модель видеорегистратора:</translation>
    </message>
    <message>
        <source>Custom: the bays and bandwidth typed below, no channel limit. Automatic: the catalogue model that needs the fewest recorders.</source>
        <translation>Своя настройка: отсеки и поток, введённые ниже, без ограничения каналов. Автоматически: модель каталога, которой нужно меньше всего регистраторов.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Bandwidth reserve:</source>
        <translation>Резерв потока:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>The share of each recorder&apos;s incoming bandwidth kept free.</source>
        <translation>Доля входящего потока каждого видеорегистратора, которая остаётся свободной.</translation>
        <extra-kind>help</extra-kind>
    </message>
    <message>
        <source>Incoming per recorder</source>
        <translation>Входящий поток на регистратор</translation>
    </message>
    <message>
        <source>Recorders and their groups</source>
        <translation>Видеорегистраторы и их группы</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своя настройка</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>%1 channels, disks up to %2 TB</source>
        <translation>%1 каналов, диски до %2 ТБ</translation>
    </message>
    <message>
        <source>Chosen automatically</source>
        <translation>Выбрана автоматически</translation>
    </message>
    <message>
        <source>The model takes</source>
        <translation>Модель принимает</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2 % of %3 kept free)</source>
        <translation>%1 (%2 % из %3 свободно)</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Смета</translation>
    </message>
</context>
<context>
    <name>SwitchListModel</name>
    <message>
        <source>Ports</source>
        <translation>Порты</translation>
    </message>
    <message>
        <source>PoE</source>
        <translation>PoE</translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>the uplink is exceeded</source>
        <translation>канал перегружен</translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation>Группы: %1</translation>
    </message>
    <message>
        <source>PoE budget %1 W, of which %2 W is usable after the headroom</source>
        <translation>Бюджет PoE %1 Вт, из них доступно с учётом запаса %2 Вт</translation>
    </message>
    <message>
        <source>Its cameras send %1 Mbps, more than its uplink carries (%2 Mbps).</source>
        <translation>Его камеры передают %1 Мбит/с — больше, чем пропускает исходящий канал (%2 Мбит/с).</translation>
    </message>
    <message>
        <source>Recorder %1</source>
        <translation>Регистратор %1</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Коммутатор %1</translation>
    </message>
    <message>
        <source>%1/%2 W</source>
        <translation>%1/%2 Вт</translation>
    </message>
    <message>
        <source>%1/%2 Mbps</source>
        <translation>%1/%2 Мбит/с</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>PoE ports of %1</source>
        <translation>Порты PoE: %1</translation>
    </message>
</context>
<context>
    <name>SwitchRowDelegate</name>
    <message>
        <source>PoE ports of %1</source>
        <translation>Порты PoE: %1</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Порты</translation>
    </message>
    <message>
        <source>PoE</source>
        <translation>PoE</translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Groups: %1</source>
        <translation>Группы: %1</translation>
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
    <name>VariantDialog</name>
    <message>
        <source>Another variant is already called “%1”.</source>
        <translation>Другой вариант уже называется «%1».</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Scene complexity</source>
        <translation>Сложность сцены</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Event share (%)</source>
        <translation>Доля записи по событию (%)</translation>
    </message>
    <message>
        <source>Recording hours a day</source>
        <translation>Часов записи в сутки</translation>
    </message>
    <message>
        <source>Days kept</source>
        <translation>Дней хранения</translation>
    </message>
    <message>
        <source>Live-view sub-stream (kbps)</source>
        <translation>Доп. поток для просмотра (кбит/с)</translation>
    </message>
    <message>
        <source>Disk size (TB)</source>
        <translation>Объём диска (ТБ)</translation>
    </message>
    <message>
        <source>RAID</source>
        <translation>RAID</translation>
    </message>
    <message>
        <source>Hot spares</source>
        <translation>Диски горячего резерва</translation>
    </message>
    <message>
        <source>Bays per recorder</source>
        <translation>Отсеков на регистратор</translation>
    </message>
    <message>
        <source>Recorder model</source>
        <translation>Модель регистратора</translation>
    </message>
    <message>
        <source>Live-view clients</source>
        <translation>Клиентов на просмотре</translation>
    </message>
    <message>
        <source>Uplink headroom (%)</source>
        <translation>Запас канала (%)</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>По событию</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Постоянная</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своя настройка</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Add Variant</source>
        <translation>Добавление варианта</translation>
    </message>
    <message>
        <source>Edit Variant</source>
        <translation>Изменение варианта</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>e.g. H.265, 14 days</source>
        <translation>напр. H.265, 14 дней</translation>
    </message>
    <message>
        <source>The changes to groups apply to:</source>
        <translation>Изменения групп применяются к:</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>Все группы</translation>
    </message>
    <message>
        <source>Changes:</source>
        <translation>Изменения:</translation>
    </message>
    <message>
        <source>+ Add Change</source>
        <translation>+ Добавить изменение</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Remove this change</source>
        <translation>Удалить это изменение</translation>
    </message>
    <message>
        <source>Add at least one change.</source>
        <translation>Добавьте хотя бы одно изменение.</translation>
    </message>
    <message>
        <source>Tick the groups the changes apply to, or choose all groups.</source>
        <translation>Отметьте группы, к которым применяются изменения, или выберите все группы.</translation>
    </message>
    <message>
        <source>Setting to change</source>
        <translation>Изменяемый параметр</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Новое значение</translation>
    </message>
</context>
<context>
    <name>VariantNameDialog</name>
    <message>
        <source>Rename Variant</source>
        <translation>Переименование варианта</translation>
    </message>
    <message>
        <source>New name of “%1”:</source>
        <translation>Новое название для «%1»:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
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
        <source>Save the changes to “%1” before closing?</source>
        <translation>Сохранить изменения в «%1» перед закрытием?</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>Новый план</translation>
    </message>
    <message>
        <source>Open Plan…</source>
        <translation>Открыть план…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Recent Plans</source>
        <translation>Недавние планы</translation>
    </message>
    <message>
        <source>Import Camera List…</source>
        <translation>Импорт списка камер…</translation>
    </message>
    <message>
        <source>Export Camera List…</source>
        <translation>Экспорт списка камер…</translation>
    </message>
    <message>
        <source>%1 — Velomar</source>
        <translation>%1 — Velomar</translation>
    </message>
    <message>
        <source>No Recent Plans</source>
        <translation>Нет недавних планов</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Замена файла</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>Файл «%1» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before starting a new plan?</source>
        <translation>Сохранить изменения в «%1» перед созданием нового плана?</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>Открытие плана</translation>
    </message>
    <message>
        <source>Velomar plans (*.velomar);;All files (*)</source>
        <translation>Планы Velomar (*.velomar);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The plan could not be opened.</source>
        <translation>Не удалось открыть план.</translation>
    </message>
    <message>
        <source>Save the changes to “%1” before opening another plan?</source>
        <translation>Сохранить изменения в «%1» перед открытием другого плана?</translation>
    </message>
    <message>
        <source>Save Plan As</source>
        <translation>Сохранение плана</translation>
    </message>
    <message>
        <source>Velomar plans (*.velomar)</source>
        <translation>Планы Velomar (*.velomar)</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>Сохранение плана</translation>
    </message>
    <message>
        <source>The plan was not saved.</source>
        <translation>План не сохранён.</translation>
    </message>
    <message>
        <source>Import Camera List</source>
        <translation>Импорт списка камер</translation>
    </message>
    <message>
        <source>Camera lists (*.csv);;All files (*)</source>
        <translation>Списки камер (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The camera list could not be imported.</source>
        <translation>Не удалось импортировать список камер.</translation>
    </message>
    <message>
        <source>The camera list holds no channel groups.</source>
        <translation>В списке камер нет ни одной группы каналов.</translation>
    </message>
    <message>
        <source>The camera list was imported with these remarks:</source>
        <translation>Список камер импортирован со следующими замечаниями:</translation>
    </message>
    <message>
        <source>Export Camera List</source>
        <translation>Экспорт списка камер</translation>
    </message>
    <message>
        <source>Camera lists (*.csv)</source>
        <translation>Списки камер (*.csv)</translation>
    </message>
    <message>
        <source>The camera list was not exported.</source>
        <translation>Список камер не экспортирован.</translation>
    </message>
    <message>
        <source>Restore Plan</source>
        <translation>Восстановление плана</translation>
    </message>
    <message>
        <source>The plan from the last session could not be restored.</source>
        <translation>Не удалось восстановить план из прошлого сеанса.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Velomar was not closed properly last time. Restore the unsaved changes to “%1”?
Channel groups: %2</source>
        <translation>В прошлый раз Velomar был закрыт некорректно. Восстановить несохранённые изменения в «%1»?
Групп каналов: %2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Import Equipment…</source>
        <translation>Импорт оборудования…</translation>
    </message>
    <message>
        <source>Export Equipment…</source>
        <translation>Экспорт оборудования…</translation>
    </message>
    <message>
        <source>Import Equipment</source>
        <translation>Импорт оборудования</translation>
    </message>
    <message>
        <source>Equipment lists (*.csv);;All files (*)</source>
        <translation>Списки оборудования (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The equipment list could not be imported.</source>
        <translation>Не удалось импортировать список оборудования.</translation>
    </message>
    <message numerus="yes">
        <source>%n model(s) added to your equipment catalogue.</source>
        <translation>
            <numerusform>В ваш каталог оборудования добавлена %n модель.</numerusform>
            <numerusform>В ваш каталог оборудования добавлены %n модели.</numerusform>
            <numerusform>В ваш каталог оборудования добавлено %n моделей.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Equipment</source>
        <translation>Экспорт оборудования</translation>
    </message>
    <message>
        <source>Equipment lists (*.csv)</source>
        <translation>Списки оборудования (*.csv)</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Оборудование</translation>
    </message>
    <message>
        <source>The equipment list was not exported.</source>
        <translation>Список оборудования не экспортирован.</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Company Branding…</source>
        <translation>Фирменный стиль компании…</translation>
    </message>
    <message>
        <source>The language was changed for this session only: it could not be saved to %1.</source>
        <translation>Язык изменён только до закрытия программы: его не удалось сохранить в %1.</translation>
    </message>
    <message>
        <source>The language was changed for this session only: it could not be saved to %1: %2.</source>
        <translation>Язык изменён только до закрытия программы: его не удалось сохранить в %1: %2.</translation>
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
        <source>Velomar could not be restarted. Start it again yourself.</source>
        <translation>Не удалось перезапустить Velomar. Запустите программу снова сами.</translation>
    </message>
</context>
<context>
    <name>cli::Arguments</name>
    <message>
        <source>Frame standard of the frame rates: pal (default) or ntsc.</source>
        <translation>Стандарт частоты кадров: pal (по умолчанию) или ntsc.</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Disk size for the recording time: 4TB (default), 500GB or a number of TB.</source>
        <translation>Объём диска для расчёта времени записи: 4TB (по умолчанию), 500GB или число ТБ.</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Archive period in days (0-%1).</source>
        <translation>Срок хранения архива в днях (0-%1).</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Archive period in weeks (0-%1; default 1 week).</source>
        <translation>Срок хранения архива в неделях (0-%1; по умолчанию 1 неделя).</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Archive period in months of 30 days (0-%1).</source>
        <translation>Срок хранения архива в месяцах по 30 дней (0-%1).</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Recording hours a day (0-%1, default %1), for both figures.</source>
        <translation>Часов записи в сутки (0-%1, по умолчанию %1), для обоих расчётов.</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Output: table (default), json or csv.</source>
        <translation>Формат вывода: table (по умолчанию), json или csv.</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Also save the plan to this file once everything succeeded.</source>
        <translation>После успешного расчёта также сохранить план в этот файл.</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Language of the messages and of the encodings offered: en, zh or ru.</source>
        <translation>Язык сообщений и предлагаемых кодировок: en, zh или ru.</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>A plan file (.velomar), a camera list (.csv), or - for a camera list on standard input.</source>
        <translation>Файл плана (.velomar), список камер (.csv) или - для списка камер со стандартного ввода.</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>No input file given.</source>
        <translation>Не указан входной файл.</translation>
    </message>
    <message>
        <source>Only one input file, not %1: %2</source>
        <translation>Допускается только один входной файл, а не %1: %2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not %3</source>
        <translation>%1: «%2» — не %3</translation>
    </message>
    <message>
        <source>pal or ntsc</source>
        <translation>pal или ntsc</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a whole number of TB or GB from 0 to %1, such as 4TB or 500GB</source>
        <translation>целое число ТБ или ГБ от 0 до %1, например 4TB или 500GB</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a whole number from 0 to %1</source>
        <translation>целое число от 0 до %1</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Only one of --days, --weeks and --months, not %1</source>
        <translation>Допускается только один из параметров --days, --weeks и --months, а не %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a whole number of hours from 0 to %1</source>
        <translation>целое число часов от 0 до %1</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>table, json or csv</source>
        <translation>table, json или csv</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 требует имя файла</translation>
    </message>
    <message>
        <source>%1 writes a file, not standard output</source>
        <translation>%1 записывает файл, а не стандартный вывод</translation>
    </message>
    <message>
        <source>en, zh or ru</source>
        <translation>en, zh или ru</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: the size of one disk in TB as sold (%1-%2, default %3).</source>
        <translation>Система хранения: объём одного диска в ТБ, как при продаже (%1-%2, по умолчанию %3).</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: disk bays per recorder (%1-%2, default %3).</source>
        <translation>Система хранения: отсеков для дисков в регистраторе (%1-%2, по умолчанию %3).</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: RAID level none, 1, 5 (default), 6 or 10.</source>
        <translation>Система хранения: уровень RAID none, 1, 5 (по умолчанию), 6 или 10.</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: hot spares per recorder (0-%1, default %2).</source>
        <translation>Система хранения: дисков горячего резерва в регистраторе (0-%1, по умолчанию %2).</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: a recorder&apos;s maximum incoming bandwidth in Mbps (%1-%2, default %3).</source>
        <translation>Система хранения: наибольшая входящая полоса регистратора в Мбит/с (%1-%2, по умолчанию %3).</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Network: clients watching live view at once (%1-%2, default %3).</source>
        <translation>Сеть: число клиентов, одновременно ведущих просмотр (%1-%2, по умолчанию %3).</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Network: headroom kept on the uplink in percent (0-%1, default %2).</source>
        <translation>Сеть: запас полосы исходящего канала в процентах (0-%1, по умолчанию %2).</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>целое число от %1 до %2</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>none, 1, 5, 6 or 10</source>
        <translation>none, 1, 5, 6 или 10</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: the recorder, a model of the equipment catalogue, auto (the model that needs the fewest recorders) or custom (default: the bays and bandwidth above, no channel limit).</source>
        <translation>Система хранения: регистратор — модель из каталога оборудования, auto (модель, которой нужно меньше всего регистраторов) или custom (по умолчанию: отсеки и полоса выше, без ограничения каналов).</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Storage system: percent of a recorder&apos;s incoming bandwidth kept free (0-%1, default %2).</source>
        <translation>Система хранения: доля входящей полосы регистратора в процентах, оставляемая свободной (0-%1, по умолчанию %2).</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>An equipment list (CSV) whose models are added to the catalogue for this run.</source>
        <translation>Список оборудования (CSV), модели которого добавляются в каталог на этот запуск.</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a recorder model, auto or custom</source>
        <translation>модель регистратора, auto или custom</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Power: the PoE switch for the IP cameras, a model of the equipment catalogue, auto (the model that needs the fewest switches) or none (default: no switches).</source>
        <translation>Питание: коммутатор PoE для IP-камер — модель из каталога оборудования, auto (модель, которой нужно меньше всего коммутаторов) или none (по умолчанию: без коммутаторов).</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Power: count a PoE budget by what each port reserves for its class (class, default) or by the cameras&apos; measured draw (measured).</source>
        <translation>Питание: считать бюджет PoE по резерву каждого порта для его класса (class, по умолчанию) или по измеренному потреблению камер (measured).</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Power: percent of each PoE budget kept free (0-%1, default %2).</source>
        <translation>Питание: процент каждого бюджета PoE, который остаётся свободным (0-%1, по умолчанию %2).</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>A price list (CSV: item,model,unit_price) whose prices replace or add to the plan&apos;s own for the bill of materials; given more than once, a later list wins.</source>
        <translation>Прайс-лист (CSV: item,model,unit_price), цены которого заменяют или дополняют собственные цены плана в перечне оборудования; если указан несколько раз, приоритет у последнего.</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>The currency of the prices, an ISO 4217 code such as EUR (default: the plan&apos;s, else the system&apos;s).</source>
        <translation>Валюта цен — код ISO 4217, например EUR (по умолчанию — валюта плана, иначе валюта системы).</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>A variant compared with the plan: a name, then the changes as key=value separated by commas, the group changes limited to some groups by groups=1;3 (numbers or names). Keys: encoding, resolution, fps, complexity, recording, event_share, hours, retention_days, substream_kbps, disk_tb, raid, spares, bays, recorder, clients, headroom. Given more than once, each is a variant; with the plan&apos;s own at most %1.</source>
        <translation>Вариант для сравнения с планом: название, затем изменения в виде key=value через запятую; изменения групп можно ограничить некоторыми группами с помощью groups=1;3 (номера или названия). Ключи: encoding, resolution, fps, complexity, recording, event_share, hours, retention_days, substream_kbps, disk_tb, raid, spares, bays, recorder, clients, headroom. Если указан несколько раз, каждый задаёт отдельный вариант; вместе с вариантами плана — не больше %1.</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Recommends the bitrates of a camera list or plan and computes its bandwidth, how long a disk holds the recordings, the disk an archive period needs, the recorders and disks of a storage system, the network link, the PoE switches that power the cameras and the bill of materials.</source>
        <translation>Рекомендует битрейты для списка камер или плана и рассчитывает пропускную способность, время, на которое диска хватает для записи, объём диска для нужного срока архива, регистраторы и диски системы хранения, сетевой канал, коммутаторы PoE для питания камер и перечень оборудования.</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a switch model, auto or none</source>
        <translation>модель коммутатора, auto или none</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>class or measured</source>
        <translation>class или measured</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a currency code of three letters, such as EUR</source>
        <translation>трёхбуквенный код валюты, например EUR</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>%1: two variants are named &quot;%2&quot;</source>
        <translation>%1: два варианта называются «%2»</translation>
    </message>
    <message>
        <source>%1: at most %2 variants, not %3</source>
        <translation>%1: не больше %2 вариантов, а не %3</translation>
    </message>
    <message>
        <source>User manual: %1</source>
        <extracomment>The last line of velomar-calc --help: where the user manual (a PDF) is.</extracomment>
        <translation>Руководство пользователя: %1</translation>
        <extra-kind>help</extra-kind>
    </message>
</context>
<context>
    <name>cli::Calc</name>
    <message>
        <source>no bitrate tables in %1: the data files belong beside the program</source>
        <translation>в %1 нет таблиц битрейтов: файлы данных должны лежать рядом с программой</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не удаётся прочитать</translation>
    </message>
    <message>
        <source>is a folder, not a plan or a camera list</source>
        <translation>это папка, а не план и не список камер</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>предупреждение: %1</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>не удалось записать вывод</translation>
    </message>
    <message>
        <source>Try &apos;velomar-calc --help&apos; for more information.</source>
        <translation>Подробнее: «velomar-calc --help».</translation>
    </message>
    <message>
        <source>--recorder %1: no such recorder model in %2</source>
        <translation>--recorder %1: такой модели регистратора нет в %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> или </translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>--switch %1: no such switch model in %2</source>
        <translation>--switch %1: в %2 нет такой модели коммутатора</translation>
    </message>
    <message>
        <source>--variant %1: no such recorder model in %2</source>
        <translation>--variant %1: в %2 нет такой модели регистратора</translation>
    </message>
    <message>
        <source>--prices %1: with the plan&apos;s own these come to %2 prices; a plan keeps at most %3</source>
        <translation>--prices %1: вместе с ценами плана получается %2 цен; план хранит не больше %3</translation>
    </message>
    <message numerus="yes">
        <source>--variant: the plan has %n variant(s) of its own; with these %1 there would be %2, at most %3 are compared</source>
        <translation>
            <numerusform>--variant: в плане уже есть %n собственный вариант; вместе с этими (%1) их было бы %2, а сравнивается не больше %3</numerusform>
            <numerusform>--variant: в плане уже есть %n собственных варианта; вместе с этими (%1) их было бы %2, а сравнивается не больше %3</numerusform>
            <numerusform>--variant: в плане уже есть %n собственных вариантов; вместе с этими (%1) их было бы %2, а сравнивается не больше %3</numerusform>
        </translation>
    </message>
    <message>
        <source>--variant: the plan already has a variant named &quot;%1&quot;</source>
        <translation>--variant: в плане уже есть вариант «%1»</translation>
    </message>
    <message>
        <source>--variant %1: %2</source>
        <translation>--variant %1: %2</translation>
    </message>
</context>
<context>
    <name>cli::Output</name>
    <message>
        <source>low</source>
        <translation>низкая</translation>
    </message>
    <message>
        <source>high</source>
        <translation>высокая</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>средняя</translation>
    </message>
    <message>
        <source>live view</source>
        <translation>просмотр</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>запись</translation>
    </message>
    <message>
        <source>both</source>
        <translation>оба</translation>
    </message>
    <message>
        <source>#</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Кол-во</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>FPS / scene</source>
        <translation>Кадр/с / сцена</translation>
    </message>
    <message>
        <source>Complexity</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>kbps each</source>
        <translation>кбит/с на канал</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Total kbps</source>
        <translation>Всего кбит/с</translation>
    </message>
    <message>
        <source>Channel groups (NTSC)</source>
        <translation>Группы каналов (NTSC)</translation>
    </message>
    <message>
        <source>Channel groups (PAL)</source>
        <translation>Группы каналов (PAL)</translation>
    </message>
    <message>
        <source>* typed rather than recommended</source>
        <translation>* введено вручную, а не рекомендовано</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n неделя</numerusform>
            <numerusform>%n недели</numerusform>
            <numerusform>%n недель</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n месяц</numerusform>
            <numerusform>%n месяца</numerusform>
            <numerusform>%n месяцев</numerusform>
        </translation>
    </message>
    <message>
        <source>Channels (live view)</source>
        <translation>Каналов (просмотр)</translation>
    </message>
    <message>
        <source>%1 (IPC %2, DVR %3)</source>
        <translation>%1 (IPC %2, DVR %3)</translation>
    </message>
    <message>
        <source>Recording bandwidth</source>
        <translation>Полоса записи</translation>
    </message>
    <message>
        <source>Live-view bandwidth</source>
        <translation>Полоса просмотра</translation>
    </message>
    <message>
        <source>Recording time on %1 at %2 h a day</source>
        <translation>Время записи на %1 при %2 ч в сутки</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Disk for %1 at %2 h a day</source>
        <translation>Диск (срок: %1, %2 ч в сутки)</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Hours a day</source>
        <translation>Ч в сутки</translation>
    </message>
    <message>
        <source>Days kept</source>
        <translation>Дней хранения</translation>
    </message>
    <message>
        <source>Sub-stream kbps</source>
        <translation>Субпоток кбит/с</translation>
    </message>
    <message>
        <source>GB a day</source>
        <translation>ГБ в сутки</translation>
    </message>
    <message>
        <source>Required GB</source>
        <translation>Нужно ГБ</translation>
    </message>
    <message>
        <source>live view only</source>
        <translation>только просмотр</translation>
    </message>
    <message>
        <source>event, %1 %</source>
        <translation>по событиям, %1 %</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>непрерывная</translation>
    </message>
    <message>
        <source>Storage per group for %1 at %2 h a day</source>
        <translation>Хранение по группам: %1, %2 ч в сутки</translation>
    </message>
    <message>
        <source>* the group&apos;s own setting; the others follow the calculator</source>
        <translation>* собственная настройка группы; остальные следуют калькулятору</translation>
    </message>
    <message>
        <source>no RAID</source>
        <translation>без RAID</translation>
    </message>
    <message>
        <source>RAID %1</source>
        <translation>RAID %1</translation>
    </message>
    <message>
        <source>Storage system</source>
        <translation>Система хранения</translation>
    </message>
    <message>
        <source>Each recorder</source>
        <translation>Каждый регистратор</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>Регистраторы</translation>
    </message>
    <message>
        <source>Network uplink</source>
        <translation>Исходящий канал</translation>
    </message>
    <message numerus="yes">
        <source>%1 Mbps for %n live-view client(s) with %2 % headroom</source>
        <translation>
            <numerusform>%1 Мбит/с для %n клиента просмотра с запасом %2 %</numerusform>
            <numerusform>%1 Мбит/с для %n клиентов просмотра с запасом %2 %</numerusform>
            <numerusform>%1 Мбит/с для %n клиентов просмотра с запасом %2 %</numerusform>
        </translation>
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
        <translation>больше 10 Гбит/с</translation>
    </message>
    <message>
        <source>%1, %2 % used</source>
        <translation>%1, занято %2 %</translation>
    </message>
    <message>
        <source>Network link</source>
        <translation>Сетевой канал</translation>
    </message>
    <message numerus="yes">
        <source>%1 TB disks, %2 bays, %3, %n hot spare(s), %4 Mbps a recorder</source>
        <translation>
            <numerusform>диски %1 ТБ, отсеков: %2, %3, %n диск горячего резерва, %4 Мбит/с на регистратор</numerusform>
            <numerusform>диски %1 ТБ, отсеков: %2, %3, %n диска горячего резерва, %4 Мбит/с на регистратор</numerusform>
            <numerusform>диски %1 ТБ, отсеков: %2, %3, %n дисков горячего резерва, %4 Мбит/с на регистратор</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n data disk(s), %1 TB (%2 TiB) usable</source>
        <translation>
            <numerusform>%n диск данных, полезный объём %1 ТБ (%2 ТиБ)</numerusform>
            <numerusform>%n диска данных, полезный объём %1 ТБ (%2 ТиБ)</numerusform>
            <numerusform>%n дисков данных, полезный объём %1 ТБ (%2 ТиБ)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, with %n disk(s) in all</source>
        <translation>
            <numerusform>%1, всего %n диск</numerusform>
            <numerusform>%1, всего %n диска</numerusform>
            <numerusform>%1, всего %n дисков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n channel(s), %2 Mbps, %3 bays, disks up to %4 TB</source>
        <translation>
            <numerusform>%1: %n канал, %2 Мбит/с, отсеков: %3, диски до %4 ТБ</numerusform>
            <numerusform>%1: %n канала, %2 Мбит/с, отсеков: %3, диски до %4 ТБ</numerusform>
            <numerusform>%1: %n каналов, %2 Мбит/с, отсеков: %3, диски до %4 ТБ</numerusform>
        </translation>
    </message>
    <message>
        <source>Recorder model</source>
        <translation>Модель регистратора</translation>
    </message>
    <message>
        <source>%1 (chosen automatically)</source>
        <translation>%1 (выбрана автоматически)</translation>
    </message>
    <message>
        <source>Bandwidth reserve</source>
        <translation>Резерв полосы</translation>
    </message>
    <message>
        <source>%1 % of a recorder&apos;s incoming bandwidth kept free, %2 Mbps usable</source>
        <translation>%1 % входящей полосы регистратора свободны, доступно %2 Мбит/с</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Incoming Mbps</source>
        <translation>Вход, Мбит/с</translation>
    </message>
    <message>
        <source>Storage TB</source>
        <translation>Хранилище, ТБ</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>! recorder %1: %2</source>
        <translation>! регистратор %1: %2</translation>
    </message>
    <message>
        <source>Recorders (%1)</source>
        <translation>Регистраторы (%1)</translation>
    </message>
    <message>
        <source>its cameras send %1 Mbps; its uplink takes %2 Mbps</source>
        <translation>его камеры передают %1 Мбит/с; его канал пропускает %2 Мбит/с</translation>
    </message>
    <message>
        <source>by measured draw</source>
        <translation>по измеренному потреблению</translation>
    </message>
    <message>
        <source>by class</source>
        <translation>по классу</translation>
    </message>
    <message>
        <source>none needed</source>
        <translation>не нужны</translation>
    </message>
    <message>
        <source>%1, none placed</source>
        <translation>%1, ни один не размещён</translation>
    </message>
    <message numerus="yes">
        <source>%n × %1</source>
        <translation>
            <numerusform>%n × %1</numerusform>
            <numerusform>%n × %1</numerusform>
            <numerusform>%n × %1</numerusform>
        </translation>
    </message>
    <message>
        <source>PoE switches</source>
        <translation>Коммутаторы PoE</translation>
    </message>
    <message>
        <source>PoE budgets</source>
        <translation>Бюджеты PoE</translation>
    </message>
    <message>
        <source>counted %1, %2 % of each kept free</source>
        <translation>расчёт %1, свободно %2 % каждого</translation>
    </message>
    <message numerus="yes">
        <source>%1 W for %n camera(s)</source>
        <translation>
            <numerusform>%1 Вт на %n камеру</numerusform>
            <numerusform>%1 Вт на %n камеры</numerusform>
            <numerusform>%1 Вт на %n камер</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n camera(s) without a port</source>
        <translation>
            <numerusform>%1; %n камера без порта</numerusform>
            <numerusform>%1; %n камеры без порта</numerusform>
            <numerusform>%1; %n камер без порта</numerusform>
        </translation>
    </message>
    <message>
        <source>PoE power</source>
        <translation>Мощность PoE</translation>
    </message>
    <message>
        <source>PoE ports</source>
        <translation>Порты PoE</translation>
    </message>
    <message>
        <source>PoE ports (%1)</source>
        <translation>Порты PoE (%1)</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Коммутатор</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Порты</translation>
    </message>
    <message>
        <source>PoE W</source>
        <translation>PoE Вт</translation>
    </message>
    <message>
        <source>Uplink Mbps</source>
        <translation>Канал Мбит/с</translation>
    </message>
    <message>
        <source>recorder %1</source>
        <translation>регистратор %1</translation>
    </message>
    <message>
        <source>! switch %1: %2</source>
        <translation>! коммутатор %1: %2</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Цена за ед.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Bill of materials</source>
        <translation>Перечень оборудования</translation>
    </message>
    <message>
        <source>Total: %1 %2</source>
        <translation>Итого: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) without a price, not in the total</source>
        <translation>
            <numerusform>%n строка без цены не входит в итог</numerusform>
            <numerusform>%n строки без цены не входят в итог</numerusform>
            <numerusform>%n строк без цены не входят в итог</numerusform>
        </translation>
    </message>
    <message>
        <source>Quantities only: no price is known for any of these items.</source>
        <translation>Только количества: ни для одной из этих позиций цена не известна.</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <translation>%1, %2 %</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>План</translation>
    </message>
    <message>
        <source>Recording kbps</source>
        <translation>Запись кбит/с</translation>
    </message>
    <message>
        <source>Live-view kbps</source>
        <translation>Просмотр кбит/с</translation>
    </message>
    <message>
        <source>Storage needed GB</source>
        <translation>Нужный объём ГБ</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>Стоимость %1</translation>
    </message>
    <message>
        <source>Comparison with the variants (difference to the plan)</source>
        <translation>Сравнение с вариантами (разница с планом)</translation>
    </message>
    <message>
        <source>! %1: %2</source>
        <translation>! %1: %2</translation>
    </message>
    <message>
        <source>%1 (not workable)</source>
        <translation>%1 (неработоспособен)</translation>
    </message>
    <message>
        <source>* the lowest of the workable columns</source>
        <translation>* наименьшее среди работоспособных столбцов</translation>
    </message>
    <message>
        <source>less than a week</source>
        <translation>меньше недели</translation>
    </message>
    <message>
        <source>less than a month</source>
        <translation>меньше месяца</translation>
    </message>
</context>
<context>
    <name>engine::CameraList</name>
    <message>
        <source>%1: further warnings left out</source>
        <translation>%1: остальные предупреждения опущены</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8; save the list as &quot;CSV UTF-8&quot;</source>
        <translation>текст не в кодировке UTF-8; сохраните список как «CSV UTF-8»</translation>
    </message>
    <message>
        <source>unknown column, ignored</source>
        <translation>неизвестный столбец, пропущен</translation>
    </message>
    <message>
        <source>the column appears twice in the header (columns %1 and %2)</source>
        <translation>столбец указан в заголовке дважды (столбцы %1 и %2)</translation>
    </message>
    <message>
        <source>the header has no such column, and every list needs it; the first row must name the columns</source>
        <translation>в заголовке нет этого столбца, а он нужен в каждом списке; первая строка должна называть столбцы</translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns (%1); a separator inside a value needs quotes</source>
        <translation>в строке больше полей, чем столбцов в заголовке (%1); разделитель внутри значения нужно заключать в кавычки</translation>
    </message>
    <message>
        <source>the column has no name; its values are ignored</source>
        <translation>у столбца нет названия; его значения пропущены</translation>
    </message>
    <message>
        <source>every group needs a channel count</source>
        <translation>каждой группе нужно число каналов</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation>«%1» — не целое число</translation>
    </message>
    <message>
        <source>%1 channels is out of range; use %2 to %3</source>
        <translation>%1 каналов — вне допустимого диапазона; укажите от %2 до %3</translation>
    </message>
    <message>
        <source>unknown type &apos;%1&apos;; use IPC or DVR</source>
        <translation>неизвестный тип «%1»; укажите IPC или DVR</translation>
    </message>
    <message>
        <source>the program&apos;s data offers no encoding to default to</source>
        <translation>в данных программы нет кодека по умолчанию</translation>
    </message>
    <message>
        <source>unknown encoding &apos;%1&apos;; use one of: %2</source>
        <translation>неизвестный кодек «%1»; укажите один из: %2</translation>
    </message>
    <message>
        <source>the encoding %1 offers no resolution for %2</source>
        <translation>для кодека %1 нет разрешений для %2</translation>
    </message>
    <message>
        <source>unknown resolution &apos;%1&apos; for %2 %3; use one of: %4</source>
        <translation>неизвестное разрешение «%1» для %2 %3; укажите одно из: %4</translation>
    </message>
    <message>
        <source>the program&apos;s data offers no frame rate to default to</source>
        <translation>в данных программы нет частоты кадров по умолчанию</translation>
    </message>
    <message>
        <source>frame rate &apos;%1&apos; is not offered under %2; use one of: %3</source>
        <translation>частота кадров «%1» не предусмотрена для %2; укажите одну из: %3</translation>
    </message>
    <message>
        <source>unknown complexity &apos;%1&apos;; use low, medium or high</source>
        <translation>неизвестная сложность «%1»; укажите low, medium или high</translation>
    </message>
    <message>
        <source>unknown usage &apos;%1&apos;; use live, record or both</source>
        <translation>неизвестное назначение «%1»; укажите live, record или both</translation>
    </message>
    <message>
        <source>no bitrate is recommended for %1 %2 at %3 fps; give one in bitrate_kbps</source>
        <translation>для %1 %2 при %3 кадр/с нет рекомендуемого битрейта; укажите его в bitrate_kbps</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of kbps</source>
        <translation>«%1» — не целое число кбит/с</translation>
    </message>
    <message>
        <source>%1 kbps is out of range; use %2 to %3</source>
        <translation>%1 кбит/с — вне допустимого диапазона; укажите от %2 до %3</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB and is not read; a camera list is far smaller</source>
        <translation>файл больше %1 МиБ и не читается; список камер намного меньше</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>открытая здесь кавычка нигде не закрыта</translation>
    </message>
    <message>
        <source>text follows a closing quote; a quote inside a quoted value is written twice (&quot;&quot;)</source>
        <translation>после закрывающей кавычки идёт текст; кавычка внутри значения в кавычках пишется дважды (&quot;&quot;)</translation>
    </message>
    <message>
        <source>the list has more than %1 groups</source>
        <translation>в списке больше %1 групп</translation>
    </message>
    <message>
        <source>the file is empty; a camera list starts with a header row naming its columns, such as name,count</source>
        <translation>файл пуст; список камер начинается со строки заголовка с названиями столбцов, например name,count</translation>
    </message>
    <message>
        <source>the list has no groups</source>
        <translation>в списке нет групп</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: не удаётся записать: %2</translation>
    </message>
    <message>
        <source>unknown recording &apos;%1&apos;; use continuous or event</source>
        <translation>неизвестный режим записи «%1»; укажите continuous или event</translation>
    </message>
    <message>
        <source>a share of the time is only for event recording; set recording to event or leave event_share empty</source>
        <translation>доля времени задаётся только для записи по событиям; укажите в recording значение event или оставьте event_share пустым</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of percent</source>
        <translation>«%1» — не целое число процентов</translation>
    </message>
    <message>
        <source>%1 % is out of range; use %2 to %3</source>
        <translation>%1 % — вне допустимого диапазона; укажите от %2 до %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of hours</source>
        <translation>«%1» — не целое число часов</translation>
    </message>
    <message>
        <source>%1 hours a day is out of range; use %2 to %3</source>
        <translation>%1 ч в сутки — вне допустимого диапазона; укажите от %2 до %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number of days</source>
        <translation>«%1» — не целое число дней</translation>
    </message>
    <message>
        <source>%1 days is out of range; use %2 to %3</source>
        <translation>%1 дн. — вне допустимого диапазона; укажите от %2 до %3</translation>
    </message>
    <message>
        <source>the name is %1 characters long; a name has at most %2</source>
        <translation>длина названия — %1 символов; допускается не более %2</translation>
    </message>
    <message>
        <source>unknown bitrate source &apos;%1&apos;; use typed or recommended</source>
        <translation>неизвестный источник битрейта «%1»; укажите typed или recommended</translation>
    </message>
    <message>
        <source>a typed bitrate needs its value; give it, or leave bitrate_source empty for the recommendation</source>
        <translation>для введённого вручную битрейта нужно значение; укажите его или оставьте bitrate_source пустым, чтобы получить рекомендацию</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a recorder&apos;s number</source>
        <translation>«%1» — не номер регистратора</translation>
    </message>
    <message>
        <source>recorder %1 is out of range; use %2 to %3</source>
        <translation>регистратор %1 вне диапазона; используйте от %2 до %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of kbps</source>
        <translation>«%1» — не число кбит/с</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a PoE class; use 0 to 8, none, or leave it empty for the class of the group&apos;s type</source>
        <translation>«%1» — не класс PoE; укажите от 0 до 8, none или оставьте пустым для класса по типу группы</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a draw in W; use a number above 0, up to %2, or leave it empty</source>
        <translation>«%1» — не потребление в Вт; укажите число больше 0 и не больше %2 или оставьте пустым</translation>
    </message>
</context>
<context>
    <name>engine::Comparison</name>
    <message numerus="yes">
        <source>%n recorder(s)</source>
        <translation>
            <numerusform>%n регистратор</numerusform>
            <numerusform>%n регистратора</numerusform>
            <numerusform>%n регистраторов</numerusform>
        </translation>
        <extra-kind>part</extra-kind>
    </message>
    <message numerus="yes">
        <source>%n disk(s)</source>
        <translation>
            <numerusform>%n диск</numerusform>
            <numerusform>%n диска</numerusform>
            <numerusform>%n дисков</numerusform>
        </translation>
        <extra-kind>part</extra-kind>
    </message>
    <message numerus="yes">
        <source>%n switch(es)</source>
        <translation>
            <numerusform>%n коммутатор</numerusform>
            <numerusform>%n коммутатора</numerusform>
            <numerusform>%n коммутаторов</numerusform>
        </translation>
        <extra-kind>part</extra-kind>
    </message>
</context>
<context>
    <name>engine::Equipment</name>
    <message>
        <source>the column appears twice in the header (columns %1 and %2)</source>
        <translation>столбец указан в заголовке дважды (столбцы %1 и %2)</translation>
    </message>
    <message>
        <source>the header has no such column; the first row names the columns: %1</source>
        <translation>в заголовке нет такого столбца; первая строка называет столбцы: %1</translation>
    </message>
    <message>
        <source>a value is needed here, a whole number from %1 to %2</source>
        <translation>здесь нужно значение, целое число от %1 до %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from %2 to %3</source>
        <translation>«%1» — не целое число от %2 до %3</translation>
    </message>
    <message>
        <source>a number from 0 to %1, at most three decimals</source>
        <translation>число от 0 до %1, не более трёх знаков после точки</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a number above 0, up to %1, at most three decimals</source>
        <translation>число больше 0 и не больше %1, не более трёх знаков после точки</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a value is needed here, %1</source>
        <translation>здесь нужно значение: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not %2</source>
        <translation>«%1» — не %2</translation>
    </message>
    <message>
        <source>list the levels offered separated by &apos;;&apos;, from none, 1, 5, 6, 10</source>
        <translation>перечислите доступные уровни через «;»: none, 1, 5, 6, 10</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>a value is needed here: %1</source>
        <translation>здесь нужно значение: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a RAID level: %2</source>
        <translation>«%1» — не уровень RAID: %2</translation>
    </message>
    <message>
        <source>RAID %1 is listed twice</source>
        <translation>RAID %1 указан дважды</translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns (%1); a comma inside a value needs quotes</source>
        <translation>в строке больше полей, чем столбцов в заголовке (%1); запятая внутри значения требует кавычек</translation>
    </message>
    <message>
        <source>unknown kind &apos;%1&apos;; use recorder, switch or disk</source>
        <translation>неизвестный вид «%1»; используйте recorder, switch или disk</translation>
    </message>
    <message>
        <source>a %1 has no such value; leave the cell empty</source>
        <translation>у вида %1 нет такого значения; оставьте ячейку пустой</translation>
    </message>
    <message>
        <source>every %1 needs a model name</source>
        <translation>каждому %1 нужно название модели</translation>
    </message>
    <message>
        <source>the name is %1 characters long; use at most %2</source>
        <translation>название длиной %1 символов; допускается не более %2</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>в названии есть управляющий символ</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a word of its own for the recorder choice; name the model otherwise</source>
        <translation>«%1» — служебное слово выбора регистратора; назовите модель иначе</translation>
    </message>
    <message>
        <source>the recorder &apos;%1&apos; is listed twice</source>
        <translation>регистратор «%1» указан дважды</translation>
    </message>
    <message>
        <source>PoE ports need a PoE budget above 0 W</source>
        <translation>для портов PoE нужен бюджет PoE больше 0 Вт</translation>
    </message>
    <message>
        <source>the switch &apos;%1&apos; is listed twice</source>
        <translation>коммутатор «%1» указан дважды</translation>
    </message>
    <message>
        <source>a %1 TB disk is listed twice</source>
        <translation>диск %1 ТБ указан дважды</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB and is not read; an equipment list is far smaller</source>
        <translation>файл больше %1 МиБ и не читается; список оборудования гораздо меньше</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8; save the list as &quot;CSV UTF-8&quot;</source>
        <translation>текст не в кодировке UTF-8; сохраните список как «CSV UTF-8»</translation>
    </message>
    <message>
        <source>a quote is never closed, or text follows a closing quote; a quote inside a quoted value is written twice (&quot;&quot;)</source>
        <translation>кавычка не закрыта или после закрывающей кавычки есть текст; кавычка внутри значения в кавычках пишется дважды (&quot;&quot;)</translation>
    </message>
    <message>
        <source>the list has more than %1 models</source>
        <translation>в списке больше %1 моделей</translation>
    </message>
    <message>
        <source>the file is empty; an equipment list starts with a header row naming its columns</source>
        <translation>файл пуст; список оборудования начинается со строки заголовка с названиями столбцов</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: не записывается: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a word of its own for the switch choice; name the model otherwise</source>
        <translation>«%1» — зарезервированное слово для выбора коммутатора; назовите модель иначе</translation>
    </message>
</context>
<context>
    <name>engine::FileRead</name>
    <message>
        <source>no such file</source>
        <translation>нет такого файла</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>could not be opened: %1</source>
        <translation>не удалось открыть: %1</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <translation>не удалось прочитать: %1</translation>
    </message>
</context>
<context>
    <name>engine::Placement</name>
    <message>
        <source>The recorder %1 offers RAID %2, not %3.</source>
        <translation>Регистратор %1 поддерживает RAID %2, но не %3.</translation>
    </message>
    <message>
        <source>The recorder %1 takes disks of up to %2 TB, not %3 TB.</source>
        <translation>Регистратор %1 принимает диски до %2 ТБ, а не %3 ТБ.</translation>
    </message>
    <message>
        <source>Group %1 (%2): one channel keeps %3 TB, more than a recorder holds (%4 TB).</source>
        <translation>Группа %1 (%2): один канал хранит %3 ТБ, больше, чем вмещает регистратор (%4 ТБ).</translation>
    </message>
    <message>
        <source>Group %1 (%2): one channel sends %3 Mbps, more than a recorder takes in (%4 Mbps).</source>
        <translation>Группа %1 (%2): один канал передаёт %3 Мбит/с, больше, чем принимает регистратор (%4 Мбит/с).</translation>
    </message>
    <message>
        <source>pinned groups put %1 channels on it; it takes %2</source>
        <translation>закреплённые группы дают ему %1 каналов; он принимает %2</translation>
    </message>
    <message>
        <source>pinned groups send it %1 Mbps; it takes in %2 Mbps</source>
        <translation>закреплённые группы передают ему %1 Мбит/с; он принимает %2 Мбит/с</translation>
    </message>
    <message>
        <source>pinned groups keep %1 TB on it; it holds %2 TB</source>
        <translation>закреплённые группы хранят на нём %1 ТБ; он вмещает %2 ТБ</translation>
    </message>
    <message>
        <source>The recorder model &quot;%1&quot; is not in the equipment catalogue.</source>
        <translation>Модели регистратора «%1» нет в каталоге оборудования.</translation>
    </message>
</context>
<context>
    <name>engine::PlanFile</name>
    <message>
        <source>a list</source>
        <translation>список</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>an object</source>
        <translation>объект</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>нет %1</translation>
    </message>
    <message>
        <source>%1 must be an object ({ ... }), not %2</source>
        <translation>%1 должен быть объектом ({ ... }), а не %2</translation>
    </message>
    <message>
        <source>%1 must be text, not %2</source>
        <translation>%1 должен быть текстом, а не %2</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4</source>
        <translation>%1 должен быть целым числом от %2 до %3, а не %4</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not %4</source>
        <translation>%1 должен быть числом от %2 до %3, а не %4</translation>
    </message>
    <message>
        <source>%1 must be one of %2, not %3</source>
        <translation>%1 должен быть одним из %2, а не %3</translation>
    </message>
    <message>
        <source>%1 must be a whole number, 1 or more, not %2</source>
        <translation>%1 должен быть целым числом не меньше 1, а не %2</translation>
    </message>
    <message>
        <source>the file was written by a newer Velomar: it has plan format version %1, and this Velomar reads format versions up to %2</source>
        <translation>файл записан более новой версией Velomar: версия формата плана %1, а эта версия Velomar читает форматы до %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not %3: this is not a Velomar plan</source>
        <translation>%1 должен быть %2, а не %3: это не план Velomar</translation>
    </message>
    <message>
        <source>%1 must be a list ([ ... ]), not %2</source>
        <translation>%1 должен быть списком ([ ... ]), а не %2</translation>
    </message>
    <message>
        <source>%1 holds %2 groups; a plan has at most %3</source>
        <translation>в %1 %2 групп; в плане их не больше %3</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>столбец %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, the limit for plan files</source>
        <translation>файл больше %1 МиБ — предела для файлов плана</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; plan files are UTF-8</source>
        <translation>файл в кодировке UTF-16; файлы плана хранятся в UTF-8</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text (byte 0x%1); plan files are UTF-8</source>
        <translation>файл не в кодировке UTF-8 (байт 0x%1); файлы плана хранятся в UTF-8</translation>
    </message>
    <message>
        <source>not valid JSON: %1</source>
        <translation>недопустимый JSON: %1</translation>
    </message>
    <message>
        <source>the file holds a list, not a plan: a plan file is one JSON object ({ ... })</source>
        <translation>в файле список, а не план: файл плана — это один объект JSON ({ ... })</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>папка %1 не существует</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>папка %1 недоступна для записи</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, or null to follow the calculator, not %4</source>
        <translation>%1 должен быть целым числом от %2 до %3 или null, чтобы следовать калькулятору, а не %4</translation>
    </message>
    <message>
        <source>%1 must be true or false, not %2</source>
        <translation>%1 должен быть true или false, а не %2</translation>
    </message>
    <message>
        <source>%1 must be &quot;custom&quot;, &quot;auto&quot; or a recorder model of at most 100 characters, not %2</source>
        <translation>%1 должно быть &quot;custom&quot;, &quot;auto&quot; или моделью регистратора не длиннее 100 символов, а не %2</translation>
    </message>
    <message>
        <source>%1 must be a recorder&apos;s number from %2 to %3, or null for none, not %4</source>
        <translation>%1 должно быть номером регистратора от %2 до %3 или null, если его нет, а не %4</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; it may have at most %3</source>
        <translation>длина %1 — %2 символов; допускается не более %3</translation>
    </message>
    <message>
        <source>%1 must be a list of at most %2 variants, not %3</source>
        <translation>%1 должен быть списком не более чем из %2 вариантов, а не %3</translation>
    </message>
    <message>
        <source>%1 must be a list of group numbers or names, not %2</source>
        <translation>%1 должен быть списком номеров или названий групп, а не %2</translation>
    </message>
    <message>
        <source>%1 must be a list of changes ({&quot;key&quot;: ..., &quot;value&quot;: ...}), not %2</source>
        <translation>%1 должен быть списком изменений ({&quot;key&quot;: ..., &quot;value&quot;: ...}), а не %2</translation>
    </message>
    <message>
        <source>%1 must be a PoE class from 0 to 8, &quot;none&quot;, or null for the class of the group&apos;s type, not %2</source>
        <translation>%1 должен быть классом PoE от 0 до 8, &quot;none&quot; или null для класса по типу группы, а не %2</translation>
    </message>
    <message>
        <source>%1 must be a draw in W above 0, up to %2, or null for none, not %3</source>
        <translation>%1 должен быть потреблением в Вт больше 0 и не больше %2 или null, если его нет, а не %3</translation>
    </message>
    <message>
        <source>%1 must be &quot;none&quot;, &quot;auto&quot; or a switch model of at most %2 characters, not %3</source>
        <translation>%1 должен быть &quot;none&quot;, &quot;auto&quot; или моделью коммутатора не длиннее %2 символов, а не %3</translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to %2 with at most two decimals, not %3</source>
        <translation>%1 должен быть числом от 0 до %2 не более чем с двумя десятичными знаками, а не %3</translation>
    </message>
    <message>
        <source>%1 must be a currency code of three capital letters, such as &quot;EUR&quot;, or null, not %2</source>
        <translation>%1 должен быть кодом валюты из трёх заглавных букв, например &quot;EUR&quot;, или null, а не %2</translation>
    </message>
    <message>
        <source>%1 must be a list of at most %2 prices, not %3</source>
        <translation>%1 должен быть списком не более чем из %2 цен, а не %3</translation>
    </message>
    <message>
        <source>%1 must not be empty</source>
        <translation>%1 не должен быть пустым</translation>
    </message>
    <message>
        <source>%1: the %2 &quot;%3&quot; has a price already</source>
        <translation>%1: у %2 «%3» уже есть цена</translation>
    </message>
    <message>
        <source>%1 must be a list of at most %2 lines, not %3</source>
        <translation>%1 должен быть списком не более чем из %2 строк, а не %3</translation>
    </message>
    <message>
        <source>%1 must be a group number from 1 to %2 or a group name, not %3</source>
        <translation>%1 должен быть номером группы от 1 до %2 или названием группы, а не %3</translation>
    </message>
    <message>
        <source>%1: another variant is named &quot;%2&quot;</source>
        <translation>%1: другой вариант уже называется «%2»</translation>
    </message>
</context>
<context>
    <name>engine::Power</name>
    <message>
        <source>Group %1 (%2): PoE class %3 is more than the ports of %4 give (class %5).</source>
        <translation>Группа %1 (%2): класс PoE %3 выше, чем дают порты %4 (класс %5).</translation>
    </message>
    <message>
        <source>Group %1 (%2): one camera takes %3 W, more than %4 has to give after the headroom (%5 W).</source>
        <translation>Группа %1 (%2): одна камера потребляет %3 Вт — больше, чем %4 может дать с учётом запаса (%5 Вт).</translation>
    </message>
    <message>
        <source>The switch model &quot;%1&quot; is not in the equipment catalogue.</source>
        <translation>Модели коммутатора «%1» нет в каталоге оборудования.</translation>
    </message>
    <message>
        <source>The equipment catalogue has no PoE switch.</source>
        <translation>В каталоге оборудования нет коммутатора PoE.</translation>
    </message>
    <message>
        <source>The cameras would need more than a million switches.</source>
        <translation>Камерам понадобилось бы больше миллиона коммутаторов.</translation>
    </message>
    <message>
        <source>Group %1 (%2): %3 of its %4 recorded cameras get no power: the PoE ports of %5 (%6 ports, %7 W after the headroom) cannot take them, and no PoE switch is planned.</source>
        <translation>Группа %1 (%2): %3 из %4 записываемых камер остаются без питания: порты PoE %5 (%6 портов, %7 Вт с учётом запаса) не могут их взять, а коммутатор PoE не запланирован.</translation>
    </message>
</context>
<context>
    <name>engine::Quote</name>
    <message>
        <source>Disk %1 TB</source>
        <translation>Диск %1 ТБ</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Hot spare %1 TB</source>
        <translation>Диск горячего резерва %1 ТБ</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Recorder (as set in the storage system)</source>
        <translation>Видеорегистратор (как задан в системе хранения)</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Recorder %1</source>
        <translation>Видеорегистратор %1</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Коммутатор %1</translation>
        <extra-kind>part</extra-kind>
    </message>
    <message>
        <source>the column appears twice in the header (columns %1 and %2)</source>
        <translation>столбец указан в заголовке дважды (столбцы %1 и %2)</translation>
    </message>
    <message>
        <source>the header has no such column; the first row names the columns: item,model,unit_price</source>
        <translation>в заголовке нет такого столбца; первая строка называет столбцы: item,model,unit_price</translation>
    </message>
    <message>
        <source>the row has more fields than the header has columns (%1); a comma inside a value needs quotes</source>
        <translation>в строке больше полей, чем столбцов в заголовке (%1); запятая внутри значения требует кавычек</translation>
    </message>
    <message>
        <source>unknown item &apos;%1&apos;; use recorder, disk, switch or other</source>
        <translation>неизвестная позиция «%1»; используйте recorder, disk, switch или other</translation>
    </message>
    <message>
        <source>every price needs a model (a disk: its size in TB)</source>
        <translation>для каждой цены нужна модель (для диска — его объём в ТБ)</translation>
    </message>
    <message>
        <source>the name is %1 characters long; use at most %2</source>
        <translation>длина названия — %1 символов; допускается не больше %2</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>в названии есть управляющий символ</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a disk size; give the size in TB as a whole number from %2 to %3</source>
        <translation>«%1» — не объём диска; укажите объём в ТБ целым числом от %2 до %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a price; give a number from 0 to %2 with at most two decimals, such as 180 or 49.90</source>
        <translation>«%1» — не цена; укажите число от 0 до %2 не более чем с двумя десятичными знаками, например 180 или 49.90</translation>
    </message>
    <message>
        <source>the %1 &apos;%2&apos; has a price already</source>
        <translation>у %1 «%2» уже есть цена</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB and is not read; a price list is far smaller</source>
        <translation>файл больше %1 МиБ и не читается; прайс-лист гораздо меньше</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8; save the list as &quot;CSV UTF-8&quot;</source>
        <translation>текст не в кодировке UTF-8; сохраните список как «CSV UTF-8»</translation>
    </message>
    <message>
        <source>a quote is never closed, or text follows a closing quote; a quote inside a quoted value is written twice (&quot;&quot;)</source>
        <translation>кавычка не закрыта или после закрывающей кавычки есть текст; кавычка внутри значения в кавычках пишется дважды (&quot;&quot;)</translation>
    </message>
    <message>
        <source>the list has more than %1 prices</source>
        <translation>в списке больше %1 цен</translation>
    </message>
    <message>
        <source>the file is empty; a price list starts with the header row item,model,unit_price</source>
        <translation>файл пуст; прайс-лист начинается со строки заголовка item,model,unit_price</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: не удалось записать: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
</context>
<context>
    <name>engine::ReadError</name>
    <message>
        <source>column &apos;%1&apos;: </source>
        <translation>столбец «%1»: </translation>
        <extra-kind>part</extra-kind>
    </message>
</context>
<context>
    <name>engine::Recording</name>
    <message>
        <source>A recorder has %1 to %2 disk bays.</source>
        <translation>У регистратора от %1 до %2 отсеков для дисков.</translation>
    </message>
    <message>
        <source>A disk holds %1 to %2 TB.</source>
        <translation>Объём диска — от %1 до %2 ТБ.</translation>
    </message>
    <message>
        <source>A recorder takes in %1 to %2 Mbps.</source>
        <translation>Входящая полоса регистратора — от %1 до %2 Мбит/с.</translation>
    </message>
    <message>
        <source>The hot spares leave no disk for recordings.</source>
        <translation>После горячего резерва не остаётся дисков для записи.</translation>
    </message>
    <message>
        <source>RAID 1 needs an even number of disks, at least two, besides the hot spares.</source>
        <translation>Для RAID 1 нужно чётное число дисков, не меньше двух, помимо горячего резерва.</translation>
    </message>
    <message>
        <source>RAID 10 needs an even number of disks, at least four, besides the hot spares.</source>
        <translation>Для RAID 10 нужно чётное число дисков, не меньше четырёх, помимо горячего резерва.</translation>
    </message>
    <message>
        <source>RAID 5 needs at least three disks besides the hot spares.</source>
        <translation>Для RAID 5 нужно не меньше трёх дисков помимо горячего резерва.</translation>
    </message>
    <message>
        <source>RAID 6 needs at least four disks besides the hot spares.</source>
        <translation>Для RAID 6 нужно не меньше четырёх дисков помимо горячего резерва.</translation>
    </message>
    <message>
        <source>The site needs more than a million recorders.</source>
        <translation>Объекту нужно больше миллиона регистраторов.</translation>
    </message>
    <message>
        <source>A recorder needs at least one disk bay.</source>
        <translation>Регистратору нужен хотя бы один отсек для диска.</translation>
    </message>
    <message>
        <source>The disk size must be at least 1 TB.</source>
        <translation>Ёмкость диска должна быть не меньше 1 ТБ.</translation>
    </message>
    <message>
        <source>A recorder&apos;s incoming bandwidth must be at least 1 Mbps.</source>
        <translation>Входящий поток регистратора должен быть не меньше 1 Мбит/с.</translation>
    </message>
    <message>
        <source>The recorder model is not in the equipment catalogue.</source>
        <translation>Модели регистратора нет в каталоге оборудования.</translation>
    </message>
    <message>
        <source>The recorder model does not offer this RAID level.</source>
        <translation>Модель регистратора не поддерживает этот уровень RAID.</translation>
    </message>
    <message>
        <source>The disk is larger than the recorder model takes.</source>
        <translation>Диск больше, чем принимает модель регистратора.</translation>
    </message>
    <message>
        <source>No recorder in the equipment catalogue takes these groups.</source>
        <translation>Ни один регистратор каталога оборудования не вмещает эти группы.</translation>
    </message>
    <message>
        <source>One channel of a group is more than a recorder takes.</source>
        <translation>Один канал группы больше, чем принимает регистратор.</translation>
    </message>
    <message>
        <source>The bandwidth reserve is %1 to %2 percent.</source>
        <translation>Резерв полосы — от %1 до %2 процентов.</translation>
    </message>
</context>
<context>
    <name>engine::SceneImport</name>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: не удаётся записать: %2</translation>
    </message>
</context>
<context>
    <name>engine::Variants</name>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 должен быть целым числом от %2 до %3, а не «%4»</translation>
    </message>
    <message>
        <source>%1 must name a choice of the tables, not &quot;%2&quot;</source>
        <translation>%1 должен называть один из вариантов таблиц, а не «%2»</translation>
    </message>
    <message>
        <source>%1 must be low, medium or high, not &quot;%2&quot;</source>
        <translation>%1 должен быть low, medium или high, а не «%2»</translation>
    </message>
    <message>
        <source>%1 must be continuous or event, not &quot;%2&quot;</source>
        <translation>%1 должен быть continuous или event, а не «%2»</translation>
    </message>
    <message>
        <source>%1 must be none, 1, 5, 6 or 10, not &quot;%2&quot;</source>
        <translation>%1 должен быть none, 1, 5, 6 или 10, а не «%2»</translation>
    </message>
    <message>
        <source>%1 must be custom, auto or a recorder model, not &quot;%2&quot;</source>
        <translation>%1 должен быть custom, auto или моделью регистратора, а не «%2»</translation>
    </message>
    <message>
        <source>a variant needs a name</source>
        <translation>у варианта должно быть название</translation>
    </message>
    <message>
        <source>the variant name &quot;%1&quot; must have 1 to %2 characters, no colon and no spaces at its ends</source>
        <translation>название варианта «%1» должно содержать от 1 до %2 символов, без двоеточия и без пробелов в начале и в конце</translation>
    </message>
    <message>
        <source>&quot;Plan&quot; names the plan itself; name the variant otherwise</source>
        <translation>«Plan» обозначает сам план; назовите вариант иначе</translation>
    </message>
    <message>
        <source>the variant &quot;%1&quot; changes nothing</source>
        <translation>вариант «%1» ничего не меняет</translation>
    </message>
    <message>
        <source>the variant &quot;%1&quot; changes %2 twice</source>
        <translation>вариант «%1» изменяет %2 дважды</translation>
    </message>
    <message>
        <source>a group is chosen by its number or its name, not &quot;%1&quot;</source>
        <translation>группа выбирается по номеру или названию, а не «%1»</translation>
    </message>
    <message>
        <source>no group is numbered or named &quot;%1&quot;</source>
        <translation>нет группы с номером или названием «%1»</translation>
    </message>
    <message>
        <source>Group %1: its rate comes from the scene &quot;%2&quot;; the picture is not changed</source>
        <translation>Группа %1: её битрейт задан сценой «%2»; изображение не меняется</translation>
    </message>
    <message>
        <source>Group %1: the tables have no encoding &quot;%2&quot;</source>
        <translation>Группа %1: в таблицах нет кодека «%2»</translation>
    </message>
    <message>
        <source>Group %1: the %2 tables have no resolution &quot;%3&quot;</source>
        <translation>Группа %1: в таблицах %2 нет разрешения «%3»</translation>
    </message>
    <message>
        <source>Group %1: %2 fps is not a frame rate of the standard</source>
        <translation>Группа %1: %2 к/с — не частота кадров этого стандарта</translation>
    </message>
    <message>
        <source>Group %1: the tables have no rate for %2 %3 at %4 fps</source>
        <translation>Группа %1: в таблицах нет битрейта для %2 %3 при %4 к/с</translation>
    </message>
    <message>
        <source>encoding &quot;%1&quot; is in no bitrate table; the encodings are: %2</source>
        <translation>кодека «%1» нет ни в одной таблице битрейтов; есть кодеки: %2</translation>
    </message>
    <message>
        <source>resolution &quot;%1&quot; is in no bitrate table; the resolutions are: %2</source>
        <translation>разрешения «%1» нет ни в одной таблице битрейтов; есть разрешения: %2</translation>
    </message>
</context>
<context>
    <name>engine::XmlNode</name>
    <message>
        <source>&lt;%1&gt; holds neither an &lt;NTSC&gt; nor a &lt;PAL&gt; list</source>
        <translation>в &lt;%1&gt; нет ни списка &lt;NTSC&gt;, ни списка &lt;PAL&gt;</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>не удаётся открыть: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the elements nest deeper than %1 levels</source>
        <translation>элементы вложены глубже %1 уровней</translation>
    </message>
    <message>
        <source>not valid XML (column %1): %2</source>
        <translation>недопустимый XML (столбец %1): %2</translation>
    </message>
    <message>
        <source>the file holds no XML element</source>
        <translation>в файле нет ни одного элемента XML</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: не удаётся записать: %2</translation>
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
    <message>
        <source>Velomar</source>
        <translation>Velomar</translation>
    </message>
</context>
<context>
    <name>zodiz::CDlgAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>zodiz::DesktopOpener</name>
    <message>
        <source>No program to open PDF files was found. The user manual is here:</source>
        <translation>Не найдена программа для открытия файлов PDF. Руководство пользователя находится здесь:</translation>
    </message>
    <message>
        <source>No program to show folders was found. The folder is here:</source>
        <translation>Не найдена программа для показа папок. Папка находится здесь:</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Копировать путь</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>No program to open this file was found. The file is here:</source>
        <translation>Не найдена программа, которая открывает этот файл. Файл находится здесь:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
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
    <message>
        <source>Velomar</source>
        <translation>Velomar</translation>
    </message>
    <message>
        <source>Plans, undo, language, the manual and the about card (F10)</source>
        <translation>Планы, отмена, язык, руководство и сведения о программе (F10)</translation>
    </message>
</context>
</TS>
