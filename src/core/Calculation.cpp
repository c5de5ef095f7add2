/*
 * Runs a request through the number profile and then through each topic, gathering the numbers,
 * the chosen library files and, on request, the steps. For each topic the numbers are computed
 * first, with KeptNumbers copying them into the result, and then its texts are selected, with
 * RecordingSink noting the files. Both write through references into the calculation being built,
 * so it must outlive them.
 */
#include "Calculation.h"

#include "TopicInputs.h"

namespace zifarion {

namespace {
// Notes the texts a topic selects instead of reading them.
class RecordingSink final : public TopicSink {
public:
    explicit RecordingSink(LibrarySelection& files) : m_files(files) {}
    void loadWholeText(const LibraryFile& file) override { m_files.append(file); }
    void appendTextLines(const LibraryFile& file) override { m_files.append(file); }
    void appendLine(const QString&) override {}
    // With lines refused, the selecting functions can skip their headings; only the files matter
    // here.
    bool takesLines() const override { return false; }

private:
    LibrarySelection& m_files;
};

// Keeps each group of numbers as its topic computes it.
class KeptNumbers final : public TopicNumbersObserver {
public:
    explicit KeptNumbers(TopicNumbers& numbers) : m_numbers(numbers) {}
    void challenges(const Challenges& numbers) override { m_numbers.challenges = numbers; }
    void lifeStageNumbers(const LifeStageNumbers& numbers) override
    {
        m_numbers.stageNumbers = numbers;
    }
    void lifeStageAges(const LifeStageAges& numbers) override { m_numbers.stageAges = numbers; }
    void personalNumbers(const PersonalNumbers& numbers) override { m_numbers.personal = numbers; }

private:
    TopicNumbers& m_numbers;
};
} // namespace

std::optional<Calculation> Calculate(const CalculationRequest& request, WithSteps withSteps)
{
    std::optional<Calculation> calculation(std::in_place);
    calculation->request = request;
    if (withSteps == WithSteps::Yes)
        calculation->steps.emplace();
    // Points into the calculation itself, so the steps must not be replaced while the topics are
    // running.
    CalculationSteps* const steps = calculation->steps ? &*calculation->steps : nullptr;
    const std::optional<NumberProfile> profile =
        CalculateNumberProfile(request.name, request.birthDate, steps ? &steps->profile : nullptr);
    if (!profile)
        return std::nullopt;
    calculation->profile = *profile;

    const ProfileInputs inputs(calculation->request, calculation->profile);
    RecordingSink sink(calculation->files);
    KeptNumbers kept(calculation->cycles);
    // Files are noted in the order of kTopics, so reordering that table reorders the selection.
    for (const TopicEntry& entry : kTopics) {
        const TopicNumbers numbers =
            ComputeTopicNumbers(entry.topic, inputs, request.today, kept, steps);
        SelectTopicTexts(entry.topic, inputs, numbers, sink);
    }
    return calculation;
}

} // namespace zifarion
