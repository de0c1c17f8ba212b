#pragma once
// Dates as "YYYYMMDD", times as "HHMM" or "HHMMSS", time stamps as
// "YYYYMMDDHHMMSS" with an optional 3-digit millisecond part.

#include "foundation/qelString.h"

// Clock (local time)
void getCurrentDate(int* year, int* month, int* day);
void getCurrentTime(int* hour, int* minute, int* second);
void getTodayDate(qelString& out);
void getNowTime(qelString& out);
void getNowTimeMillis(qelString& out);
void getNowStamp(qelString& out);
void getNowStampMillis(qelString& out);
qelString getTodayDisplayDate();
void getNowDisplayDateTime(qelString& out);

// Building, splitting and checking
qelString makeDate(int year, int month, int day);
void splitDate(const qelString& date, int* year, int* month, int* day);
void splitStamp(const qelString& stamp, int* year, int* month, int* day, int* hour, int* minute, int* second,
                int* millis);
void splitTime(const qelString& hhmm, int* hour, int* minute);
void parseClockTime(const qelString& text, int* hour, int* minute);
qelString makeTimeString(int hour, int minute);
int timeToSeconds(const qelString& hhmm, int* seconds);
int addMinutesToTime(int hour, int minute, int add, int* newHour, int* newMinute);
int getMinutesBetween(int hour1, int minute1, int hour2, int minute2, int* minutes);
bool isLeapYear(int year);
int getDaysInMonth(int year, int month);
bool isValidDate(int year, int month, int day);
int getJulianDay(int month, int day, int year);
int getWeekday(int year, int month, int day);  // 0 Sunday ... 6 Saturday
qelString getDayOfWeekName(int year, int month, int day);
int getFirstWeekdayOfMonth(int year, int month, int day);

// Date arithmetic
void incrementDate(qelString& date);
void addDaysToDate(qelString& date, int n);
qelString getPreviousDate(const qelString& date);
void subtractDaysFromDate(qelString& date, int n);
void addMonthsToDate(qelString& date, int n);
int getDaysBetween(const qelString& first, const qelString& second);
int64_t getSecondsBetween(const qelString& date1, const qelString& time1, const qelString& date2,
                          const qelString& time2);
void getElapsedTime(const qelString& date1, const qelString& time1, const qelString& date2, const qelString& time2,
                    int* hours, int* minutes, int* seconds, int* fourth);

// Display texts; display dates follow the application's date order, joined by "/".
qelString formatDisplayDate(const qelString& date);
qelString parseDisplayDate(const qelString& text);
qelString formatDisplayTime(const qelString& hhmm);
qelString joinHourMinute(const qelString& hour, const qelString& minute);
qelString formatDisplayDateTime(const qelString& stamp);
qelString normalizeDate(const qelString& typed);
qelString normalizeTime(const qelString& typed);

// The display forms above with an explicit order of part names ("YEAR", "MONTH", "DAY").
qelString joinDateInOrder(int year, int month, int day, const qelString order[3]);
qelString parseDisplayDateInOrder(const qelString& text, const qelString order[3]);
