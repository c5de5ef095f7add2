#pragma once

#include "CalculationRequest.h"
#include "NumberProfile.h"

#include <QString>

#include <cstddef>

namespace zifarion {

// The numbers of a profile that a topic reads one by one.
enum class ProfileNumber { Destiny, BirthForce, Heart, Appearance, Reality };

// What a topic reads: the name, the birth date written dd.MM.yyyy and the
// numbers of a profile, each read when a step needs it.
class TopicInputs {
public:
    virtual ~TopicInputs() = default;
    virtual QString nameText() const = 0;
    virtual QString birthDateText() const = 0;
    virtual int number(ProfileNumber which) const = 0;
    // `digit` 1..9.
    virtual int digitCountOf(int digit) const = 0;
    // `plane` 0..kPlaneCount - 1, or kPlaneCount for their total.
    virtual int planeNumber(std::size_t plane) const = 0;
};

// A calculated profile, read as it is.
class ProfileInputs final : public TopicInputs {
public:
    ProfileInputs(const CalculationRequest& request, const NumberProfile& profile)
        : m_request(request), m_profile(profile)
    {}
    QString nameText() const override { return m_request.name; }
    QString birthDateText() const override { return m_request.birthDate; }
    int number(ProfileNumber which) const override;
    int digitCountOf(int digit) const override;
    int planeNumber(std::size_t plane) const override;

private:
    const CalculationRequest& m_request;
    const NumberProfile& m_profile;
};

// The main window's fields as they show a profile: the windows keep their
// numbers as text, and each read converts its field strictly, so a field that
// holds no number fails at the step that reads it.
struct FieldTexts final : TopicInputs {
    QString name;
    QString birthDate;
    QString destiny;
    QString birthForce;
    QString heart;
    QString appearance;
    QString reality;
    std::array<QString, 9> digitCount;
    std::array<QString, kPlaneCount> planes;
    QString planeTotal;

    QString nameText() const override { return name; }
    QString birthDateText() const override { return birthDate; }
    int number(ProfileNumber which) const override;
    int digitCountOf(int digit) const override;
    int planeNumber(std::size_t plane) const override;
};

} // namespace zifarion
