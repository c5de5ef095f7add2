<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>zifarion-report</name>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>не удалось прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (см. --help)</translation>
    </message>
    <message>
        <source>the only --format is json</source>
        <translation>единственный --format — json</translation>
    </message>
    <message>
        <source>--pdf writes the report, not JSON</source>
        <translation>--pdf пишет отчёт, а не JSON</translation>
    </message>
    <message>
        <source>--out and --pdf name the same file</source>
        <translation>--out и --pdf называют один и тот же файл</translation>
    </message>
    <message>
        <source>--input-encoding goes with --batch</source>
        <translation>--input-encoding даётся вместе с --batch</translation>
    </message>
    <message>
        <source>--explain prints the working, not a report to --pdf or --out-dir</source>
        <translation>--explain печатает ход расчёта, а не отчёт в --pdf или --out-dir</translation>
    </message>
    <message>
        <source>--encoding goes with --out or --out-dir</source>
        <translation>--encoding даётся вместе с --out или --out-dir</translation>
    </message>
    <message>
        <source>--encoding is for a report&apos;s text, not JSON or the working</source>
        <translation>--encoding — для текста отчёта, а не для JSON или хода расчёта</translation>
    </message>
    <message>
        <source>--out-dir writes the reports of a --batch, not JSON</source>
        <translation>--out-dir пишет отчёты --batch, а не JSON</translation>
    </message>
    <message>
        <source>--out-dir goes without --out and --pdf</source>
        <translation>--out-dir даётся без --out и --pdf</translation>
    </message>
    <message>
        <source>--batch goes with no --name or --date</source>
        <translation>--batch даётся без --name и --date</translation>
    </message>
    <message>
        <source>--input-encoding is utf-8 or windows-1251</source>
        <translation>--input-encoding — utf-8 или windows-1251</translation>
    </message>
    <message>
        <source>--batch goes with --format json or --out-dir</source>
        <translation>--batch даётся вместе с --format json или --out-dir</translation>
    </message>
    <message>
        <source>--out-dir %1 is not a folder</source>
        <translation>--out-dir %1 — не папка</translation>
    </message>
    <message>
        <source>--name and --date are required</source>
        <translation>нужны --name и --date</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>лишний аргумент %1</translation>
    </message>
    <message>
        <source>today&apos;s date %1 is outside the years 1 to 9999 that the program computes with; give --today</source>
        <translation>сегодняшняя дата %1 лежит вне лет от 1 до 9999, с которыми считает программа; задайте --today</translation>
    </message>
    <message>
        <source>--encoding is windows-1251 or utf-8, not %1</source>
        <translation>--encoding — windows-1251 или utf-8, а не %1</translation>
    </message>
    <message>
        <source>the first name: at least one Russian letter and at most %1 characters (😀 counts once); taken in NFC and turned to upper case as the program&apos;s name field does</source>
        <translation>имя: хотя бы одна русская буква и не больше %1 символов (😀 считается одним); приводится к NFC и к верхнему регистру, как это делает поле имени программы</translation>
    </message>
    <message>
        <source>the birth date as the program&apos;s date field takes it: DD.MM.YYYY, D.M.YYYY or DDMMYYYY, a day of the calendar from %1 to %2</source>
        <translation>дата рождения в том виде, в каком её принимает поле даты программы: DD.MM.YYYY, D.M.YYYY или DDMMYYYY, день календаря от %1 до %2</translation>
    </message>
    <message>
        <source>the date the personal numbers are computed for (default: today)</source>
        <translation>дата, на которую считаются личные числа (по умолчанию — сегодня)</translation>
    </message>
    <message>
        <source>the folder that holds the text library (the folder called Interpritation); default: ../Zifarion/Interpritation/ from the working directory, else the installed copy</source>
        <translation>папка с библиотекой текстов (папка Interpritation); по умолчанию ../Zifarion/Interpritation/ от рабочего каталога, иначе установленная копия</translation>
    </message>
    <message>
        <source>write the report to FILE as the report window saves it (Windows-1251, CR LF) instead of printing it; with --format json, write the JSON there. A file is replaced only once all of it is written; a FIFO or a terminal is written into; - and /dev/stdout mean standard output</source>
        <translation>записать отчёт в FILE так, как его сохраняет окно отчёта (Windows-1251, CR LF), вместо печати; с --format json записать туда JSON. Файл заменяется только когда он записан целиком; в FIFO и терминал пишется напрямую; - и /dev/stdout означают стандартный вывод</translation>
    </message>
    <message>
        <source>write the report to FILE as an A4 PDF document, as the report window saves it, instead of printing it; the same names as for --out</source>
        <translation>записать отчёт в FILE документом PDF формата A4, как его сохраняет окно отчёта, вместо печати; имена те же, что для --out</translation>
    </message>
    <message>
        <source>print how each number was reached instead of the report: the letters with their values, the sums and each reduction, as the program&apos;s window «Ход расчёта» shows it (UTF-8); with --format json, each object gains &quot;working&quot;, the same steps as data</source>
        <translation>вместо отчёта напечатать, как получено каждое число: буквы с их значениями, суммы и каждое сокращение, как их показывает окно программы «Ход расчёта» (UTF-8); с --format json каждый объект получает &quot;working&quot; — те же шаги в виде данных</translation>
    </message>
    <message>
        <source>print one JSON object instead of the report: %1</source>
        <translation>вместо отчёта напечатать один объект JSON: %1</translation>
    </message>
    <message>
        <source>read lines NAME;DD.MM.YYYY from FILE (- for standard input); CR, LF and CR LF end a line. With --format json, print one JSON object per line, in order; a bad line prints {&quot;line&quot;: N, &quot;error&quot;: &quot;...&quot;} and the rest goes on</source>
        <translation>читать строки NAME;DD.MM.YYYY из FILE (- — стандартный ввод); строку заканчивают CR, LF и CR LF. С --format json печатается по одному объекту JSON на строку, по порядку; неверная строка печатает {&quot;line&quot;: N, &quot;error&quot;: &quot;...&quot;}, и работа продолжается</translation>
    </message>
    <message>
        <source>with --batch: save each line&apos;s report in the folder DIR, which must exist, as --out saves it, named NNNNNN-NAME.txt (the line number, then the name in upper case with / \ : * ? &quot; &lt; &gt; |, control characters and leading dots replaced by _); the line numbers grow beyond six digits after line 999999, so `ls -v` lists the files in line order. Only a regular file is replaced, and no link is followed. The library is read once. A line that fails writes no file and is named on standard error as &quot;line N: reason&quot;; the rest goes on</source>
        <translation>с --batch: сохранить отчёт каждой строки в существующую папку DIR, как его сохраняет --out, под именем NNNNNN-NAME.txt (номер строки, затем имя в верхнем регистре, где / \ : * ? &quot; &lt; &gt; |, управляющие символы и начальные точки заменены на _); после строки 999999 номера становятся длиннее шести цифр, так что `ls -v` перечисляет файлы в порядке строк. Заменяется только обычный файл, ссылки не разыменовываются. Библиотека читается один раз. Строка с ошибкой не пишет файла и называется в стандартном потоке ошибок как &quot;строка N: причина&quot;; работа продолжается</translation>
    </message>
    <message>
        <source>with --batch: how its lines are written, utf-8 (the default) or windows-1251; a line that is not in it is refused with its number as &quot;not UTF-8 text&quot;</source>
        <translation>с --batch: кодировка его строк, utf-8 (по умолчанию) или windows-1251; строка не в этой кодировке отвергается с её номером как &quot;не текст UTF-8&quot;</translation>
    </message>
    <message>
        <source>print the path of every text of the library below the folder Interpritation, one a line, and nothing else</source>
        <translation>напечатать путь каждого текста библиотеки внутри папки Interpritation, по одному в строке, и больше ничего</translation>
    </message>
    <message>
        <source>with --out or --out-dir: write the text in ENCODING, windows-1251 (the default, as the report window saves it) or utf-8, which the usual Linux editors read</source>
        <translation>с --out или --out-dir: записать текст в кодировке ENCODING, windows-1251 (по умолчанию, как сохраняет окно отчёта) или utf-8, которую читают обычные редакторы Linux</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>напечатать версию и выйти</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>показать эту справку</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>не удалось записать в %1: %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <source>standard error</source>
        <translation>стандартный поток ошибок</translation>
    </message>
    <message>
        <source>the argument %1 is not UTF-8 text</source>
        <translation>аргумент %1 — не текст UTF-8</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>the name %1 is longer than %2 characters</source>
        <translation>имя %1 длиннее %2 символов</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>не текст UTF-8</translation>
    </message>
    <message>
        <source>the line %1 is too long for a name and a date</source>
        <translation>строка %1 слишком длинна для имени и даты</translation>
    </message>
    <message>
        <source>expected NAME;DD.MM.YYYY</source>
        <translation>ожидается NAME;DD.MM.YYYY</translation>
    </message>
    <message>
        <source>%1 is not a date of the form DD.MM.YYYY</source>
        <translation>%1 — не дата вида DD.MM.YYYY</translation>
    </message>
    <message>
        <source>%1 is not a day of the calendar</source>
        <translation>%1 — не день календаря</translation>
    </message>
    <message>
        <source>%1 is not between %2 and %3</source>
        <translation>%1 — не между %2 и %3</translation>
    </message>
    <message>
        <source>the second person</source>
        <translation>второй человек</translation>
    </message>
    <message>
        <source>the first person</source>
        <translation>первый человек</translation>
    </message>
    <message>
        <source>--pair goes without --name, --date and --batch</source>
        <translation>--pair даётся без --name, --date и --batch</translation>
    </message>
    <message>
        <source>--pair compares two people: --pair &quot;NAME;DD.MM.YYYY&quot; &quot;NAME;DD.MM.YYYY&quot;</source>
        <translation>--pair сравнивает двоих: --pair &quot;NAME;DD.MM.YYYY&quot; &quot;NAME;DD.MM.YYYY&quot;</translation>
    </message>
    <message>
        <source>compare two people, each given as a name and a birth date as --name and --date take them: print the reading of the pair as the program&apos;s window «Совместимость» shows it, or save it with --out or --pdf as that window saves it. The number of the pair for each of the destiny, birth force, heart, appearance and reality numbers and the personal year is the sum of the two reduced to one digit; the text is chosen by the two birth forces. --explain prints how each number of the pair was reached; --format json prints &quot;first&quot; and &quot;second&quot; (each person&apos;s object), &quot;compatibility&quot; (%1), &quot;squares&quot; (&quot;first&quot; and &quot;second&quot;, each the numbers --square gives, or the &quot;birthDate&quot; and an &quot;error&quot; for a date that has no square) and &quot;files&quot; (the text the reading reads). The reading shows both squares of the birth dates side by side, each cell&apos;s count and each line&apos;s sum</source>
        <translation>сравнить двоих, каждого с именем и датой рождения, как их принимают --name и --date: напечатать толкование пары так, как его показывает окно программы «Совместимость», или сохранить его с --out или --pdf так, как сохраняет это окно. Число пары для чисел судьбы, силы рождения, сердца, внешнего облика и реальности и для годичного числа — сумма двух, сведённая к одной цифре; текст выбирается по двум числам силы рождения. --explain печатает, как получено каждое число пары; --format json печатает &quot;first&quot; и &quot;second&quot; (объект каждого человека), &quot;compatibility&quot; (%1), &quot;squares&quot; (&quot;first&quot; и &quot;second&quot;, у каждого числа, которые даёт --square, или &quot;birthDate&quot; и &quot;error&quot; для даты, у которой квадрата нет) и &quot;files&quot; (текст, который читает толкование). Толкование показывает рядом оба квадрата Пифагора дат рождения: число цифр в каждой клетке и сумму каждой линии</translation>
    </message>
    <message>
        <source>print the square of the birth date (the Pythagorean square) instead of the report: how many times each digit 1..9 occurs in the date written DDMMYYYY and in its four working numbers, as a grid in the columns 1-2-3, 4-5-6, 7-8-9, the sums of its eight lines, the working numbers, then the text of each cell and of each line, or save it with --out, --pdf and --encoding as the report is saved. The first working number is the sum of the date&apos;s digits, the second and the fourth the digit sums of the first and the third; the third is the first less twice the first non-zero digit of the day for a birth before 2000, and the first plus 19, whose digits count too, from 2000. A date whose third number would be below 1 (some dates before 1800) has no square: exit status 2. --explain prints how the square was reached; --format json prints one object: &quot;birthDate&quot;, &quot;workingNumbers&quot;, &quot;cells&quot; (the counts of 1..9), &quot;lines&quot; (%1) and &quot;files&quot; (the texts the reading reads)</source>
        <translation>напечатать квадрат Пифагора даты рождения вместо отчёта: сколько раз каждая цифра от 1 до 9 встречается в дате, записанной как ДДММГГГГ, и в четырёх её рабочих числах, — сеткой со столбцами 1-2-3, 4-5-6, 7-8-9, суммы восьми её линий, рабочие числа, затем текст каждой клетки и каждой линии; или сохранить его с --out, --pdf и --encoding так, как сохраняется отчёт. Первое рабочее число — сумма цифр даты, второе и четвёртое — суммы цифр первого и третьего; третье — первое минус удвоенная первая ненулевая цифра дня для рождённых до 2000 года и первое плюс 19, цифры которого тоже считаются, с 2000 года. У даты, третье число которой было бы меньше 1 (некоторые даты до 1800 года), квадрата нет: код возврата 2. --explain печатает, как получен квадрат; --format json печатает один объект: &quot;birthDate&quot;, &quot;workingNumbers&quot;, &quot;cells&quot; (число цифр 1..9), &quot;lines&quot; (%1) и &quot;files&quot; (тексты, которые читает толкование)</translation>
    </message>
    <message>
        <source>--people goes with no other option but --db</source>
        <translation>--people идёт без других параметров, кроме --db</translation>
    </message>
    <message>
        <source>--people takes list, export FILE or import FILE</source>
        <translation>--people принимает list, export FILE или import FILE</translation>
    </message>
    <message>
        <source>--db goes with --people</source>
        <translation>--db идёт вместе с --people</translation>
    </message>
    <message>
        <source>the register of people that the program&apos;s window «Картотека» keeps: &quot;list&quot; prints one JSON object per person (name, birth_date, note, added, changed), by name; &quot;export FILE&quot; writes them to FILE as CSV (UTF-8, a header line name,birth_date,note, fields quoted as RFC 4180 says; - for standard output); &quot;import FILE&quot; adds the people of such a file (- for standard input) whose name and birth date are not there yet, all in one change: a bad line is named with its number and nothing is added</source>
        <translation>картотека людей, которую ведёт окно программы «Картотека»: &quot;list&quot; печатает по объекту JSON на человека (name, birth_date, note, added, changed), по имени; &quot;export FILE&quot; записывает их в FILE как CSV (UTF-8, строка заголовка name,birth_date,note, поля в кавычках по RFC 4180; - — стандартный вывод); &quot;import FILE&quot; добавляет из такого файла (- — стандартный ввод) людей, чьих имени и даты рождения там ещё нет, одним изменением: неверная строка называется по номеру, и ничего не добавляется</translation>
    </message>
    <message>
        <source>with --people: the register in FILE, made when missing, in place of the program&apos;s own (people.sqlite in ~/.local/share/Zifarion). A file that is not such a register, or is damaged, is left untouched and refused with exit status 3; a file that may not be written is only read</source>
        <translation>с --people: картотека в FILE (создаётся, если её нет) вместо собственной картотеки программы (people.sqlite в ~/.local/share/Zifarion). Файл, который не является такой картотекой или повреждён, не трогается и отвергается с кодом возврата 3; файл, который нельзя записывать, только читается</translation>
    </message>
    <message>
        <source>
Exit status: 0 on success; 1 if a batch line failed, the report could not be
made, the input could not be read, the output could not be written or the
register of people could not be changed (the reason goes to standard error);
2 on bad input; 3 if the register of people is not one or is damaged.
</source>
        <translation>
Код возврата: 0 при успехе; 1, если строка пакета не удалась, отчёт не удалось
составить, ввод не удалось прочитать, вывод не удалось записать или картотеку
людей не удалось изменить (причина пишется в стандартный поток ошибок); 2 при
неверном вводе; 3, если файл картотеки людей — не картотека или повреждён.
</translation>
    </message>
    <message>
        <source>cannot read %1: more than 256 MB</source>
        <translation>не удалось прочитать %1: больше 256 МБ</translation>
    </message>
    <message>
        <source>nothing was imported</source>
        <translation>ничего не импортировано</translation>
    </message>
    <message>
        <source>%1 imported, %2 already in the register</source>
        <translation>импортировано: %1, уже были в картотеке: %2</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>файл — не текст UTF-8</translation>
    </message>
    <message>
        <source>the first line must be the header name,birth_date,note</source>
        <translation>первой строкой должен быть заголовок name,birth_date,note</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <translation>кавычка не закрыта</translation>
    </message>
    <message>
        <source>%1 fields in place of 3: name,birth_date,note</source>
        <translation>полей %1 вместо 3: name,birth_date,note</translation>
    </message>
    <message>
        <source>%1 is not a register of people (%2); it is left as it is: move it away, or name another file with --db</source>
        <translation>%1 — не картотека людей (%2); файл оставлен как есть: уберите его или назовите другой файл через --db</translation>
    </message>
    <message>
        <source>the register of people %1 is damaged (%2); it is left as it is: move it away, or name another file with --db</source>
        <translation>картотека людей %1 повреждена (%2); файл оставлен как есть: уберите его или назовите другой файл через --db</translation>
    </message>
    <message>
        <source>the register of people %1 was made by a newer version of Zifarion</source>
        <translation>картотеку людей %1 вела более новая версия Zifarion</translation>
    </message>
    <message>
        <source>cannot open the register of people %1: %2</source>
        <translation>не удалось открыть картотеку людей %1: %2</translation>
    </message>
    <message>
        <source>cannot change the register of people %1: %2; nothing was changed</source>
        <translation>не удалось изменить картотеку людей %1: %2; ничего не изменено</translation>
    </message>
    <message>
        <source>print the forecast of a month instead of the report: the personal year and month numbers with their texts and each day&apos;s number; YYYY prints a year, the personal year and the twelve months&apos; numbers. With --format json one object: %1; with --pdf (a month only) the calendar as a table, then the texts; with --explain the working for the --today date when it lies in the period, else for its first day</source>
        <translation>напечатать вместо отчёта прогноз на месяц: личные числа года и месяца с их текстами и число каждого дня; YYYY печатает год: личное число года и числа двенадцати месяцев. С --format json — один объект: %1; с --pdf (только для месяца) — календарь таблицей, затем тексты; с --explain — ход расчёта на дату --today, если она лежит в этом периоде, иначе на его первый день</translation>
    </message>
    <message>
        <source>--forecast goes with --name and --date, not --batch</source>
        <translation>--forecast даётся вместе с --name и --date, а не с --batch</translation>
    </message>
    <message>
        <source>--explain prints a forecast&apos;s working as text, not JSON</source>
        <translation>--explain печатает ход расчёта прогноза текстом, а не JSON</translation>
    </message>
    <message>
        <source>--pdf saves the forecast of a month: give --forecast MM.YYYY</source>
        <translation>--pdf сохраняет прогноз на месяц: укажите --forecast MM.YYYY</translation>
    </message>
    <message>
        <source>%1 is not a month MM.YYYY or a year YYYY</source>
        <translation>%1 — не месяц MM.YYYY и не год YYYY</translation>
    </message>
    <message>
        <source>%1 names no month: a month is 01 to 12</source>
        <translation>%1 не называет месяц: месяц — от 01 до 12</translation>
    </message>
    <message>
        <source>Usage: zifarion-report --name NAME --date DD.MM.YYYY [--today DD.MM.YYYY]
                       [--library DIR] [--out FILE] [--pdf FILE]
       zifarion-report --name NAME --date DD.MM.YYYY --explain [--today DD.MM.YYYY]
                       [--out FILE]
       zifarion-report --name NAME --date DD.MM.YYYY --format json [--today DD.MM.YYYY]
                       [--out FILE]
       zifarion-report --name NAME --date DD.MM.YYYY --forecast MM.YYYY|YYYY
                       [--format json | --explain | --pdf FILE] [--out FILE]
       zifarion-report --batch FILE --format json [--today DD.MM.YYYY] [--out FILE]
                       [--input-encoding ENCODING]
       zifarion-report --batch FILE --out-dir DIR [--today DD.MM.YYYY] [--library DIR]
                       [--input-encoding ENCODING]
       zifarion-report --pair &quot;NAME;DD.MM.YYYY&quot; &quot;NAME;DD.MM.YYYY&quot; [--today DD.MM.YYYY]
                       [--library DIR] [--out FILE] [--pdf FILE] [--explain]
                       [--format json]
       zifarion-report --name NAME --date DD.MM.YYYY --square [--explain | --format json]
                       [--library DIR] [--out FILE] [--pdf FILE]
       zifarion-report --people list [--db FILE]
       zifarion-report --people export FILE [--db FILE]
       zifarion-report --people import FILE [--db FILE]
       zifarion-report --list-library
       zifarion-report --version

Computes what Zifarion computes for a first name and a birth date. Without
--format it prints the interpretation report exactly as the report window
assembles it (UTF-8; its CR LF line breaks kept).

Options:
</source>
        <translation>Вызов: zifarion-report --name NAME --date DD.MM.YYYY [--today DD.MM.YYYY]
                       [--library DIR] [--out FILE] [--pdf FILE]
       zifarion-report --name NAME --date DD.MM.YYYY --explain [--today DD.MM.YYYY]
                       [--out FILE]
       zifarion-report --name NAME --date DD.MM.YYYY --format json [--today DD.MM.YYYY]
                       [--out FILE]
       zifarion-report --name NAME --date DD.MM.YYYY --forecast MM.YYYY|YYYY
                       [--format json | --explain | --pdf FILE] [--out FILE]
       zifarion-report --batch FILE --format json [--today DD.MM.YYYY] [--out FILE]
                       [--input-encoding ENCODING]
       zifarion-report --batch FILE --out-dir DIR [--today DD.MM.YYYY] [--library DIR]
                       [--input-encoding ENCODING]
       zifarion-report --pair &quot;NAME;DD.MM.YYYY&quot; &quot;NAME;DD.MM.YYYY&quot; [--today DD.MM.YYYY]
                       [--library DIR] [--out FILE] [--pdf FILE] [--explain]
                       [--format json]
       zifarion-report --name NAME --date DD.MM.YYYY --square [--explain | --format json]
                       [--library DIR] [--out FILE] [--pdf FILE]
       zifarion-report --people list [--db FILE]
       zifarion-report --people export FILE [--db FILE]
       zifarion-report --people import FILE [--db FILE]
       zifarion-report --list-library
       zifarion-report --version

Считает то же, что Zifarion, для имени и даты рождения. Без --format
печатает отчёт-интерпретацию точно так, как его собирает окно отчёта
(UTF-8; его переводы строк CR LF сохраняются).

Параметры:
</translation>
    </message>
    <message>
        <source>the register of people %1 may only be read; nothing was changed</source>
        <translation>картотеку людей %1 можно только читать; ничего не изменено</translation>
    </message>
    <message>
        <source>--square goes with --name and --date, not --batch, --pair (which shows both squares) or --forecast</source>
        <translation>--square даётся с --name и --date, а не с --batch, --pair (который показывает оба квадрата) или --forecast</translation>
    </message>
    <message>
        <source>--explain prints a square&apos;s working as text, not JSON</source>
        <translation>--explain печатает ход расчёта квадрата текстом, а не JSON</translation>
    </message>
    <message>
        <source>the square of a birth date is not defined for %1: the rule for births before %2 makes the third working number %3 − 2 × %4 = %5, and it must be 1 or more</source>
        <translation>для даты %1 квадрат Пифагора не определён: по правилу для рождённых до %2 года третье рабочее число %3 − 2 × %4 = %5, а оно должно быть не меньше 1</translation>
    </message>
    <message>
        <source>--forecast %1 ends before the birth on %2: there are no personal numbers before it</source>
        <translation>--forecast %1 — раньше дня рождения %2: до рождения личных чисел нет</translation>
    </message>
    <message>
        <source>the register of people %1 is busy: another program holds it; try again later</source>
        <translation>картотеку людей %1 держит другая программа; попробуйте позже</translation>
    </message>
    <message>
        <source>there is no register of people %1; nothing was made</source>
        <translation>картотеки людей %1 нет; ничего не создано</translation>
    </message>
    <message>
        <source>there is no home folder to keep the register of people in (HOME is not set): name the register with --db FILE</source>
        <translation>нет домашней папки, где вести картотеку людей (HOME не задана): назовите картотеку через --db ФАЙЛ</translation>
    </message>
    <message>
        <source>not enough memory; nothing was changed</source>
        <translation>не хватает памяти; ничего не изменено</translation>
    </message>
    <message>
        <source>the line is longer than 1 MB</source>
        <translation>строка длиннее 1 МБ</translation>
    </message>
    <message>
        <source>the record is longer than 1 MB</source>
        <translation>запись длиннее 1 МБ</translation>
    </message>
    <message>
        <source>--db names no file</source>
        <translation>--db не называет файла</translation>
    </message>
    <message>
        <source>--people export %1 names the register itself or its journal</source>
        <translation>--people export %1 называет саму картотеку или её журнал</translation>
    </message>
    <message>
        <source>--batch %1 and --out name the same file</source>
        <translation>--batch %1 и --out называют один и тот же файл</translation>
    </message>
    <message>
        <source>row %1 of the register, %2 born %3: not a name and a date the program takes</source>
        <translation>строка %1 картотеки, %2, дата рождения %3: такие имя и дату программа не принимает</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>ничего не записано</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 задан дважды</translation>
    </message>
    <message>
        <source>--list-library goes with no other option</source>
        <translation>--list-library не сочетается с другими параметрами</translation>
    </message>
    <message>
        <source>--forecast is for one person: it goes with --name and --date, not --pair</source>
        <translation>--forecast — для одного человека: он даётся с --name и --date, а не с --pair</translation>
    </message>
    <message>
        <source>--out-dir goes with --batch</source>
        <translation>--out-dir даётся вместе с --batch</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>файл не назван</translation>
    </message>
    <message>
        <source>not an SQLite database</source>
        <translation>не база данных SQLite</translation>
    </message>
    <message>
        <source>an SQLite database of another program</source>
        <translation>база данных SQLite другой программы</translation>
    </message>
    <message>
        <source>another program held the register too long</source>
        <translation>другая программа слишком долго держала картотеку</translation>
    </message>
    <message>
        <source>cannot make the folder &quot;%1&quot;</source>
        <translation>не удалось создать папку «%1»</translation>
    </message>
    <message>
        <source>its schema version is %1</source>
        <translation>версия её схемы — %1</translation>
    </message>
    <message>
        <source>its journal &quot;%1&quot; is a link; the register is never opened through one</source>
        <translation>её журнал «%1» — ссылка; через ссылку картотека не открывается</translation>
    </message>
    <message>
        <source>its journal &quot;%1-wal&quot; holds changes that can be read only where SQLite may make its shared-memory file &quot;%1-shm&quot;%2</source>
        <translation>её журнал «%1-wal» хранит изменения, которые можно прочесть только там, где SQLite может создать файл общей памяти «%1-shm»%2</translation>
    </message>
</context>
</TS>
